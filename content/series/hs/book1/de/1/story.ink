INCLUDE ../../variables.ink

-> station

=== station ===
CMD PlayMusic nocturne
CMD FadeToBG Station
Narrator: Der letzte Zug nach Moonvale kommt seufzend zum Stehen. Im dunklen Abteilfenster begegnest du deinem eigenen Spiegelbild.
CMD OpenFaceCloset
Narrator: Der Brief in deiner Tasche ist vom vielen Lesen ganz weich geworden. Auf dem Umschlag steht in violetter Tinte dein Name.
CMD EnterName player_name Wie heißt du?
CMD Breadcrumb 1
Narrator: [i]Liebste {player_name}. Wenn du dies liest, bin ich verschwunden. Mach bitte kein langweiliges Gesicht dazu.[/i]
Narrator: [i]Das Haus gehört dir bis zum Vollmond. Zieh die Sterne für mich auf. Deine dich liebende Großtante Odile.[/i]
Player: Elf Jahre kein Wort, und dann hinterlässt sie mir eine Pflicht.
Wren: {player_name}! Hier drüben! Pass auf die Pfütze auf, die ist älter als wir beide! #fe_happy
Player: Wren? Du hast auf mich gewartet? #fe_happy
Wren: Ich führe eine Buchhandlung in einem Ort mit neunhundert Seelen. Du bist die erste überraschende Wendung seit Ostern. #fe_happy
Wren: Und jetzt halt still. Dieser Zug hat mit deinen Haaren etwas Unverzeihliches angestellt.
CMD OpenHairCloset arrival waves
Wren: {haircut == "waves" or haircut == "bob":So. Genau wie ich dich in Erinnerung habe.|Oh, das ist [i]unfair[/i]. Der ganze Ort wird dir nachstarren.} #fe_happy
Narrator: Ein Mann tritt aus dem Dampf. Sein Mantel hat die Farbe der Mitternacht, und offenbar hat auch er gewartet.
Cassian: Sie runzeln die Stirn genau wie sie. Sie müssen die Erbin sein. #hidden_name
Player: Und Sie stehen mir im Weg.
Cassian: Cassian Thorne. Ich möchte Haus Sternfall kaufen, mit jedem letzten Zahnrad darin. Nennen Sie eine Summe. #fe_happy
Player: Ich habe noch nicht einmal meinen Koffer abgestellt ...
* [ID ch1_refuse Es ist nicht zu verkaufen.]
    ~ defied_cassian = 1
    CMD Stat Star Mut
    Player: Meine Tante ist verschwunden, Mr Thorne, nicht tot. Ihr Haus ist nicht zu verkaufen. #fe_angry
    Cassian: Gut. Ich wäre furchtbar enttäuscht gewesen, wenn es leicht gegangen wäre. #fe_happy
* [ID ch1_bargain Was ist es Ihnen wert?]
    CMD Stat Evil List
    Player: Wer „Nennen Sie eine Summe“ sagt, weiß meistens etwas, das ich nicht weiß. Was ist es?
    Cassian: Dass manche Häuser ihre Geheimnisse besser hüten als ihre Dächer. Denken Sie darüber nach.
- Narrator: Er tippt sich mit zwei Fingern an die Stirn und überlässt sich dem Nebel.
Wren: Seit drei Tagen ist sie fort, und an jedem einzelnen ist er an ihrem Tor vorbeigegangen. #fe_angry
Wren: Komm. Ich habe mir ein Boot geliehen und würde es gern zurückbringen, bevor es jemand merkt.
-> lake

=== lake ===
CMD FadeToBG Lake_town
CMD Breadcrumb 2
Narrator: Hinter euch gleitet Moonvale davon, ein Haufen erleuchteter Fenster, bis ans Ufer hinabgeschüttet.
Player: Sag mir die Wahrheit. Was glauben die Leute, was mit ihr geschehen ist?
Wren: Der Bäcker sagt, sie ist durchgebrannt. Der Wachtmeister sagt, der See. Ich sage, Odile hat nie etwas aus Versehen getan.
Narrator: Wren verfehlt einen Ruderschlag. Sie hat schon immer schlecht gerudert, wenn sie etwas verbarg.
* [PRICE_TIER 1 ID ch1_wren_secret Eine Weile treiben und es ihr entlocken.]
    ~ wren_secret = 1
    Narrator: Du legst die Hand auf das Ruder. Langsam dreht sich das Boot im Mondlicht.
    Player: Wren. Du hast mir von dem Fahrrad des Pfarrers erzählt. Das hier kannst du mir auch erzählen. #fe_happy
    Wren: Letzte Woche war sie im Laden. Sie hat einen Fahrplan gekauft und eine [b]Sonnenbrille[/b].
    Wren: Und ich musste auf eine Erstausgabe schwören, es niemandem zu verraten. Also verrate ich es dem See. #fe_happy
    Player: Niemand kauft einen Fahrplan, um in einen See zu fallen. Sie lebt. #fe_happy
    CMD Stat Heart Wren
    CMD Achievement Relationship wren
* [ID ch1_let_be Ihr das Geheimnis lassen.]
    Narrator: Du lässt die Finger durch das kalte Wasser gleiten und gibst nach. In Moonvale kommt alles irgendwann an die Oberfläche.
- Wren: Da. Schau nach oben.
CMD PanToBG Lake_manor
Narrator: [b]Haus Sternfall[/b] steht auf seinem Hügel wie eh und je, ein Auge aus Messing zum Himmel gerichtet.
CMD ShowCard first_night
Player: Wie nett von dir, die Lampen anzuzünden. #fe_happy
Wren: Das war ich nicht.
Player: Oh.
Wren: Ich hole den Wachtmeister. Geh [i]nicht[/i] da hinein. {player_name}? Du gehst da hinein. #fe_angry
-> library

=== library ===
CMD FadeToBG Library
CMD Breadcrumb 3
Narrator: Die Bibliothek riecht nach Bienenwachs und altem Gewitter. Dein Saum ist durchnässt, doch neben der Tür wartet eine Truhe mit deinem Namen.
CMD OpenCloset arrival ch1_travel
CMD UnlockCloset
{outfit == "ch1_velvet":
    Narrator: Der grüne Samt sitzt, als hätte man erst gestern Maß genommen. Sie hat das vor langer Zeit geplant.
- else:
    Narrator: Wieder warm und trocken, fühlst du dich beinahe jedem Einbrecher gewachsen.
}
CMD TimerStart 10 2
Narrator: Eine Diele knarrt. Jemand steht direkt hinter dir!
* [ID ch1_throw Den Atlas werfen!]
    ~ threw_atlas = 1
    CMD Stat Star Mut
    Narrator: Vierhundert Seiten Südhimmel treffen mit befriedigendem Plumps auf eine Weste.
    Elias: [size=40]Au![/size] Das ist eine Erstausgabe! #hidden_name #fe_angry
* [ID ch1_freeze Ganz still stehen bleiben.]
    Narrator: Du hältst den Atem an. Er auch. Irgendwo zählt eine Uhr die Peinlichkeit ab.
    Elias: Falls du ein Gespenst bist: Ich glaube nicht an dich, nur damit du es weißt. #hidden_name
- Player: Wer bist du, und was tust du im Haus meiner Tante? #fe_angry
Elias: Elias Marsh. Ich repariere Uhren. Sechs Jahre lang habe ich ihre jeden Abend aufgezogen, und ich wusste nicht, wie ich aufhören sollte.
Elias: Du bist {player_name}. Sie hat gesagt, du kämst mit dem Spätzug und wärst schlecht gelaunt. #fe_happy
Elias: Und ich soll dir das hier geben.
CMD ShowItem brass_key
Narrator: Der Schlüssel ist warm von seiner Tasche. Er passt in die kleine Tür hinter der Leiter, die du nie öffnen durftest.
-> observatory

=== observatory ===
CMD FadeToBG Observatory
CMD Breadcrumb 4
Narrator: Neunzig Stufen weiter oben steht die Kuppel offen. Darunter hängt ein ganzer Himmel aus Messing.
Player: Das Planetarium. Ich dachte immer, ich hätte es nur geträumt. #fe_happy
Elias: Sie hat es um das Juwel in der Mitte gebaut. Den [color=%e0a030]Hohlen Stern[/color]. Zieh es auf, und die Planeten tanzen.
Narrator: Du drehst den Schlüssel. Die Zahnräder zittern, machen einen Schritt und stehen still.
Elias: Das geht so, seit sie fort ist. Ich hatte es schon zweimal auseinander.
Narrator: Du beugst dich vor und kratzt mit dem Fingernagel am Stern. Ein Kringel Goldfarbe löst sich.
Player: Elias, das ist Gips.
Elias: Nein. Nein, das kann nicht sein. Nur zwei Menschen waren je hier oben, und einer davon bin ... ich. #fe_angry
CMD FeedbackImportantChoice Elias wird sich daran erinnern.
Narrator: Tief unten klopft der Wachtmeister an die Tür.
* [ID ch1_trust Ich glaube dir.]
    ~ trusted_elias = 1
    Player: Ein Dieb käme nicht jeden Abend zurück, um die Uhren aufzuziehen. Ich sage ihnen, ich hätte dich eingeladen.
    Elias: Danke. Ich weiß nicht, ob ich mir selbst geglaubt hätte. #fe_happy
    CMD Stat Heart Elias
    CMD Achievement Relationship elias
* [ID ch1_doubt Leer deine Taschen aus.]
    Player: Ich kenne dich seit zehn Minuten. Die Taschen, bitte. #fe_angry
    Narrator: Zwei Schraubenzieher, eine Uhrfeder und ein halber Keks. Er sieht dich nicht an, während er alles zurücksteckt.
    CMD Feedback Elias ist gekränkt, aber er versteht es.
- Narrator: Als Wren den Wachtmeister zu seinem Boot zurückbegleitet hat, ist der Mond in die offene Kuppel gestiegen.
Elias: Ich sollte gehen. Es sei denn, du möchtest sehen, was sie von hier aus gesehen hat.
* [PRICE_TIER 2 ID ch1_stargaze Bleiben und mit ihm die Sterne betrachten.]
    ~ stargazed = 1
    Narrator: Er schwenkt das Fernrohr herum und führt deine Hand zum Rad. Seine Finger riechen nach Uhrenöl und Orangen.
    Player: Saturn! Er hat wirklich Ringe! #fe_happy
    Elias: Das habe ich schon einem Dutzend Leuten gezeigt. Du bist die Erste, die ich lieber dabei ansehe. #fe_happy
    Narrator: Keiner von euch erwähnt die Uhrzeit, was für einen Uhrmacher einer Liebeserklärung gleichkommt.
    CMD Stat Heart Elias
* [ID ch1_goodnight Gute Nacht sagen.]
    Player: Ein andermal. Ich habe heute so viele Wunder gesehen, wie ich tragen kann.
    Elias: Die laufen nicht weg. Das ist das Schönste an Sternen. #fe_happy
- Narrator: Endlich allein, hebst du den falschen Stern aus seiner Fassung. Innen klappert etwas.
Narrator: Es ist eine Visitenkarte mit silbernem Rand. [i]Schloss Thorne. Ein Maskenball. Morgen um neun.[/i]
Player: Nun, Mr Thorne. Wie es scheint, denke ich doch noch darüber nach. #fe_angry
-> END
