INCLUDE ../../variables.ink

-> library

=== library ===
CMD PlayMusic nocturne
CMD FadeToBG Library
CMD Breadcrumb 1
Narrator: Die Nacht des Vollmonds bricht klar und kalt herein. Ebenso ein Brief der Bank.
Narrator: [i]Wird die geschuldete Summe nicht bis morgen Mittag beglichen, wird Haus Sternfall um seiner Steine willen verkauft.[/i]
Player: „Das Haus gehört dir bis zum Vollmond.“ Das hätte sie ruhig genauer sagen können. #fe_angry
Narrator: Du betrachtest dich im dunklen Fenster. Vor drei Tagen gehörte dieses Gesicht jemandem mit einem ruhigen Leben.
// A reader who jumped straight to this chapter has not chosen a face yet.
{phenotype == "":
    ~ phenotype = "h1"
}
CMD ForceWearPhenotype {phenotype}
Wren: Setz dich. Noch nie hat jemand einen Familiensitz mit Glyzinien im Haar gerettet.
Narrator: Sie zupft dir die Blüten eine nach der anderen heraus und summt dabei, wie damals, als ihr beide zehn wart.
Wren: So. Und wenn wir das Haus schon verlieren, dann wenigstens gut gekleidet. #fe_happy
CMD OpenClosetAllAvailable
Narrator: Es klingelt an der Tür. Als du die Treppe erreichst, sind zwei Stimmen schon dabei, höflich zueinander zu sein.
Elias: Er sagt, er will helfen. #fe_angry
Cassian: {honest_with_cassian:Man hat mir letzte Nacht vertraut. Ein neuartiges Gefühl, und ich bin gekommen, um mehr davon zu bekommen.|Man hat mich letzte Nacht bestohlen, mit großem Stil. Ich möchte sehen, wie es ausgeht.} #fe_happy
Player: Dann könnt ihr beide etwas tragen. Nach oben.
-> observatory

=== observatory ===
CMD FadeToBG Observatory
CMD Breadcrumb 2
Narrator: Der Hohle Stern fällt mit einem Klicken in seine Fassung, das du in den Zähnen spürst.
Elias: {trusted_elias:Du hast dich für mich eingesetzt, als du keinen Grund dazu hattest. Du solltest es tun.|Es ist dein Haus. Und es sind deine Fingerabdrücke, falls es explodiert.}
Narrator: Unter dem Planetarium glänzen drei Drehscheiben. Was stand noch gleich auf der Karte?
- (dials)
CMD StartChooseItem Welche Scheibe drehst du?
+ [ID ch3_sun sun_dial]
    Narrator: Die Messingsonne wirbelt herum, läutet zweimal und gibt ein Pfefferminzbonbon aus.
    Wren: Nicht die Lösung, aber ich respektiere es. #fe_happy
    -> dials
+ [ID ch3_moon moon_dial]
    {dials == 1:
        CMD Feedback Du hast an Odiles Rätsel gedacht.
        CMD RandomReward ch3_first_try Keys 1
    }
+ [ID ch3_comet comet_dial]
    Narrator: Ein kleiner Komet schießt durch den Raum und trennt einen Knopf von Cassians Mantel.
    Cassian: Sie hat immer gesagt, ich sei zu fein angezogen.
    -> dials
- Narrator: Ächzend dreht sich die Kuppel. Mondlicht fällt durch das Herz des Sterns, und alle Planeten beginnen zu tanzen.
CMD PlayMusic waltz
Narrator: Licht zerstreut sich in tausend Punkten über die Wände. Sie treiben, sammeln sich und werden zu violetter Handschrift.
Narrator: [i]Liebste {player_name}. Wenn du das lesen kannst, hast du einen Uhrmacher, eine Buchhändlerin und einen Thorne gebraucht.[/i]
Narrator: [i]Gut so. Sie sind die drei einsamsten Menschen, die ich kenne, und du warst die vierte.[/i]
Wren: Ich bin nicht einsam. Ich führe eine sehr erfüllte Beziehung mit der Literatur. #fe_angry
Narrator: [i]Ich bin in den Süden gereist, um eine Sonnenfinsternis zu treffen. Ich bin einundachtzig, und sie kommt nicht wieder.[/i]
{wren_secret:
    Player: Die Sonnenbrille! Wren, du hast es mir praktisch verraten. #fe_happy
    Wren: Ich habe es dem [i]See[/i] verraten. #fe_happy
- else:
    Player: Sie lebt. Sie lebt, und ich werde sie erwürgen. #fe_happy
}
Narrator: [i]Was die Bank angeht: Der Stern würde sie zweimal bezahlen. Oder dir fällt etwas Besseres ein. Mir ist das nie gelungen.[/i]
Narrator: Die Worte verblassen. Die Planeten drehen sich weiter, und unten am See öffnen sich die Fenster, eines nach dem anderen.
Elias: Man kann es vom Ort aus sehen. Sie kommen auf die Straße. #fe_happy
Cassian: Ich kenne ein Museum, das den Stern noch heute Nacht kaufen würde. Sie behielten das Haus, aber dies hier würde sich nie wieder drehen.
Wren: Oder wir öffnen die Türen und verkaufen neunhundert Anteile am Himmel. Bis Mittag. Das ist vollkommen verrückt.
CMD FeedbackImportantChoice Das entscheidet über das Schicksal von Haus Sternfall.
Narrator: Alle drei sehen dich an.
* [ID ch3_open Das Haus für den Ort öffnen.]
    ~ house = "shared"
    CMD Stat Star Mut
    Player: Fünfzig Jahre hat sie das für sich behalten, und seht nur, wie einsam es sie gemacht hat. Wren, läute jede Glocke, die du findest. #fe_happy
* [ID ch3_sell Den Stern verkaufen und das Haus behalten.]
    ~ house = "kept"
    CMD Stat Evil List
    Player: Sie braucht ein Zuhause, in das sie zurückkehren kann. Rufen Sie Ihr Museum an, Cassian, und bringen Sie es mit dem Preis zum Weinen.
    Elias: Ich habe jede Facette vermessen. Gib mir einen Winter, und ich schleife dir einen neuen. #fe_happy
- -> lake

=== lake ===
CMD FadeToBG Lake_town
CMD Breadcrumb 3
{house == "shared":
    Narrator: Sie kommen in Nachthemden und Ruderbooten, mit Ersparnissen in Socken und Marmeladengläsern. Der Bäcker kauft den Saturn.
    Narrator: Lange vor der Dämmerung zählt der Wachtmeister die letzte Münze und muss sich ein Taschentuch borgen.
- else:
    Narrator: Um zwei Uhr morgens gibt das Museum nach. Bis dahin lässt du den Stern leuchten, für alle am Ufer.
    Narrator: Moonvale sieht in Nachthemden zu, und ausnahmsweise hat niemand etwas hinzuzufügen.
}
CMD PanToBG Lake_manor
Narrator: Haus Sternfall ist gerettet. Es sieht, findest du, ziemlich selbstzufrieden aus.
CMD PlayMusic nocturne
Narrator: Eine Stunde Mondlicht bleibt noch. Mit wem willst du sie verbringen?
* [ID ch3_elias Elias]
    -> elias
* [ID ch3_cassian Cassian]
    -> cassian
* [ID ch3_wren Wren]
    -> wren

=== elias ===
~ sweetheart = "Elias"
CMD FadeToBG Observatory
Elias: Jetzt brauchst du wohl niemanden mehr, der kommt und die Uhren aufzieht.
Player: Ich bin hoffnungslos mit Uhren. Es wird jeden Abend sein müssen. #fe_happy
{stargazed or trusted_elias:
    Elias: Ich muss gestehen, dass ich sie nachgehen lasse. Das hat mir mehr Zeit verschafft. #fe_happy
    Narrator: Du küsst ihn unter den Messingplaneten. Unten schlagen zwölf Uhren zwölf verschiedene Stunden.
- else:
    Elias: Dann könnten wir noch einmal von vorn anfangen. Hallo. Ich bin Elias, und ich bin kein Einbrecher. #fe_happy
    Narrator: Du schüttelst ihm die Hand, und keiner von euch hat es eilig, sie zurückzubekommen.
}
CMD Stat Heart Elias
CMD Achievement Relationship elias
-> epilogue

=== cassian ===
~ sweetheart = "Cassian"
CMD FadeToBG Garden
Cassian: Ich habe es nicht geschafft, ein Haus zu kaufen, und ein Juwel verloren. Ich erinnere mich an keine schönere Woche. #fe_happy
{danced or honest_with_cassian:
    Player: Sie könnten versuchen, um etwas zu bitten, das nicht zu verkaufen ist. #fe_happy
    Narrator: Ausnahmsweise fällt ihm keine kluge Antwort ein. Er fragt ganz leise, und du sagst Ja.
- else:
    Player: Sie schulden mir noch einen Walzer. Und ich Ihnen ein Tor. #fe_happy
    Narrator: Es gibt keine Musik, also summt er. Er summt grauenhaft, und du magst ihn mehr als je zuvor.
}
CMD Stat Heart Cassian
CMD Achievement Relationship cassian
-> epilogue

=== wren ===
~ sweetheart = "Wren"
CMD FadeToBG Lake_town
Wren: Elf Jahre lang hatte ich ein Regal mit Büchern, die dir gefallen würden. Inzwischen ist es eine ganze Wand.
Player: Dann bleibe ich wohl besser, bis ich sie alle gelesen habe. #fe_happy
Wren: Ich bestelle jeden Dienstag neue. #fe_happy
Narrator: Sie lehnt den Kopf an deine Schulter, und das geliehene Boot treibt, wohin es will.
CMD Stat Heart Wren
CMD Achievement Relationship wren
-> epilogue

=== epilogue ===
CMD FadeToBG Black_center
Narrator: Drei Wochen später.
CMD FadeToBG Library
CMD Breadcrumb 4
Narrator: Elias hat alles im Haus repariert, manches zweimal. Heute bringt er einen kleinen Messingstern und ein Päckchen aus dem Süden.
CMD ShowCard clockmaker
Narrator: Darin liegt ein Notizbuch, mit violettem Band verschnürt.
* [PRICE_TIER 299 ID ch3_diary Odiles geheimes Tagebuch lesen.]
    Narrator: [i]Juni, vor sechzig Jahren. A. Thorne hat mir eine Linse in Form eines Sterns geschliffen. Sie ist nutzlos. Ich habe nie etwas mehr geliebt.[/i]
    Narrator: [i]September. Ihre Familie schickt sie in den Süden. Sie sagt, die Höhlung ist für alles, was wir uns nicht sagen konnten.[/i]
    Player: Aurelia Thorne. Cassians Großtante. Für sie wurde das Planetarium gebaut.
    Narrator: [i]Letzten Dienstag. Sie stand auf dem Bahnsteig, mit weißem Haar und demselben unmöglichen Hut. Wir haben ganz vergessen, zum Himmel zu schauen.[/i]
    Player: Ach, Odile. Es ging nie um die Sonnenfinsternis. #fe_happy
    CMD Stat Heart Odile
* [ID ch3_shelve Es verwahren, bis sie heimkommt.]
    Narrator: Du legst es auf das oberste Regal. Manche Geschichten sollten am Kamin erzählt werden, von dem, der sie erlebt hat.
- Narrator: Eine Postkarte flattert aus dem Papier.
Narrator: [i]Die Finsternis verspätet sich. Finsternisse verspäten sich [b]nie[/b]. Komm sofort, und bring {sweetheart} mit.[/i]
Player: Na gut. Diesmal weiß ich wenigstens, wo der Koffer ist. #fe_happy
CMD FadeToBG Black_center
Narrator: [b]Ende des ersten Buches[/b]
-> END
