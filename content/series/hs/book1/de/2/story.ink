INCLUDE ../../variables.ink

-> library

=== library ===
CMD PlayMusic nocturne
CMD FadeToBG Library
CMD Breadcrumb 1
Narrator: Bis zur nächsten Abenddämmerung hast du vierzig Regale durchsucht und elf Teetassen gefunden, aber keine Tante.
Wren: Ich bringe Brötchen, Klatsch und einen Plan. Der Plan besteht hauptsächlich aus Brötchen. #fe_happy
{trusted_elias:
    Elias: Und ich habe den Gipsstern zurückgebracht. Er wurde vom echten abgegossen, von jemandem, der alle Zeit der Welt hatte.
- else:
    Elias: Ich bin gekommen, um die Uhren aufzuziehen. Die Löffel darfst du danach zählen. #fe_angry
    Player: Das habe ich verdient. Bleib, bitte. Ich brauche jemanden, der weiß, wie sie gedacht hat.
}
Player: Sie hat bestimmt einen Hinweis hinterlassen. Sie konnte ja nicht einmal einen Einkaufszettel schreiben, ohne ihn zu verschlüsseln.
Narrator: Wo würde Odile etwas verstecken, das nur für dich bestimmt ist?
* [ID ch2_atlas Im Sternatlas.]
    Narrator: {threw_atlas:Der Rücken ist dort gerissen, wo er Elias getroffen hat.|Der Rücken ist dicker, als er sein dürfte.} Ein gefaltetes Blatt gleitet heraus.
* [ID ch2_fairy_tales In deinen alten Märchenbüchern.]
    CMD RandomReward ch2_bookmark Diamonds 5
    Narrator: Dein Lesezeichen liegt noch dort, wo du es mit zwölf gelassen hast. Daneben fünf kleine Diamanten und ein gefaltetes Blatt.
- CMD ShowItem star_chart
Player: „Was der [b]Mond[/b] öffnet, wird der Stern verraten.“ Und sie hat die Mitte des Himmels eingekreist.
Elias: Unter dem Planetarium sind drei Drehscheiben. Aber ohne den echten Stern bewegen sie nichts.
Wren: Dann gehen wir auf den Maskenball und stehlen ihn zurück. Oh, darauf habe ich mein ganzes Leben gewartet! #fe_happy
Wren: Zum Glück hat deine Tante nie ein Kleid weggeworfen.
CMD OpenCloset masquerade ch2_starlight ball_gown
{ball_gown == "ch2_starlight":
    Narrator: Der Rock legt sich um dich wie die Nacht. Elias lässt einen Schraubenzieher fallen.
    Elias: Das ... die Sternbilder sind sehr genau. #fe_happy
    CMD Stat Heart Elias
- else:
    Wren: Perfekt. Eine Frau, die so hübsch aussieht, verdächtigt nie jemand. #fe_happy
}
CMD OpenHairCloset masquerade updo
CMD LockCloset
Elias: Ich bleibe beim Planetarium. Nimm das hier. Es ist mehr oder weniger ein Telefon. Ich habe es aus einer Spieldose gebaut.
Wren: Damit klingt jeder wie ein höflicher Wasserkessel.
-> ballroom

=== ballroom ===
CMD PlayMusic waltz
CMD FadeToBG Ballroom_doors
CMD Breadcrumb 2
~ own_haircut = haircut
Narrator: Schloss Thorne erstrahlt in vollem Glanz. Hundert Masken drehen sich unter den Kronleuchtern, und jede einzelne beobachtet die Tür.
Wren: Ich untersuche den Kuchentisch. Gründlich. Du suchst unseren Gastgeber.
CMD PanToBG Ballroom_floor
Narrator: Er ist leicht zu finden. Er ist der Einzige im Saal ohne Maske.
Cassian: {defied_cassian:Die Dame, die nicht zu verkaufen ist.|Die Dame, die fragt, was die Dinge wert sind.} Ich hatte gehofft, Sie würden meine Karte finden. #fe_happy
Player: Sie haben sie in einer Fälschung versteckt. #fe_angry
Cassian: Tatsächlich? Wie untypisch für mich. Gewöhnlich nehme ich die Post.
Narrator: Er lächelt, doch für einen Augenblick wirkte er ehrlich überrascht.
Cassian: Man spielt den einzigen Walzer, den ich ertrage. Wollen Sie mich im Dreivierteltakt verhören?
* [PRICE_TIER 3 ID ch2_waltz Seine Hand nehmen.]
    ~ danced = 1
    Narrator: Er tanzt, wie er redet, einen halben Schritt voraus. Dann übernimmst du die Führung, und er lacht laut auf.
    Cassian: Ich war ein einsames, schreckliches Kind. Ihre Tante ließ mich ihre Linsen polieren und verlangte nie, dass ich nett bin.
    Player: Warum wollen Sie dann ihr Haus kaufen?
    Cassian: Weil die Bank es sich bei Vollmond holt. Lieber hassen Sie mich, als zuzusehen, wie es abgerissen wird.
    Narrator: Die Musik hat aufgehört. Es dauert eine Weile, bis ihr beide es bemerkt.
    CMD Stat Heart Cassian
    CMD Achievement Relationship cassian
* [ID ch2_decline Ich bin zum Schauen hier, nicht zum Tanzen.]
    Cassian: Dann schauen Sie sich an, was Sie möchten. Nur nicht den Gartenpavillon, der ist verschlossen und sehr langweilig.
    CMD Stat Evil List
- CMD ShowCard masquerade
Narrator: Als er sich seinen Gästen zuwendet, beginnt deine Handtasche eine kleine, blecherne Melodie zu spielen.
CMD AudioCall Bundle elias_call CharacterName Elias PriceTier 1
Wren: {player_name}! Die Diener sagen, niemand darf in die Nähe des Pavillons. Also habe ich dir natürlich eine Verkleidung gestohlen. #fe_happy
Player: Ein Umhang, eine Maske ... und ist das etwa eine Perücke?
Wren: Du siehst aus wie das Letzte, was ein Herzog je zu Gesicht bekommt. Geh! #fe_happy
CMD ForceWearOutfit ch2_cloak
CMD ForceWearHaircut bob
-> garden

=== garden ===
CMD PlayMusic nocturne
CMD FadeToBG Garden
CMD Breadcrumb 3
Narrator: Draußen hängt schwer der Duft von Glyzinien. Glühwürmchen treiben über den Weg wie Funken eines langsamen Feuers.
Player: An das Geheimnisvolle könnte ich mich gewöhnen. #fe_happy
CMD TimerStart 8 1
Narrator: Kies knirscht. Ein Diener kommt mit einer Laterne um die Hecke!
* [ID ch2_hide In die Rosen springen.]
    Narrator: Er geht einen Schritt entfernt vorbei. Du kommst mit unversehrtem Geheimnis heraus und einer Würde voller Dornen.
* [ID ch2_bluff Wie eine Gräfin vorbeirauschen.]
    CMD Stat Evil List
    Player: Sie da! Der Eisschwan brennt. Laufen Sie! #fe_angry
    Narrator: Er ist schon halb beim Haus, als er sich zu wundern beginnt.
* [ID ch2_signal Nach Wren pfeifen.]
    CMD Stat Heart Wren
    Narrator: Von der Terrasse kommt das unverkennbare Geräusch einer Buchhändlerin, die ohnmächtig in eine Schüssel Pudding sinkt. Der Diener rennt los.
- Narrator: Der Pavillon ist gar nicht verschlossen. Auf dem Tisch liegt ein Samtetui, aus dessen Nähten Licht sickert.
CMD ShowItem hollow_star
Player: Da bist du ja. #fe_happy
Cassian: Bei Mondlicht ist er schöner. Das hat sie immer gesagt.
Narrator: Er lehnt an einer Säule und hat zwei Gläser mitgebracht.
CMD FeedbackImportantChoice Das entscheidet, ob Cassian sich dir anvertraut.
Cassian: Nun, Unbekannte? Wen soll ich dem Wachtmeister als Fund melden?
* [ID ch2_unmask Die Maske abnehmen.]
    ~ honest_with_cassian = 1
    CMD ForceWearFormerOutfit
    CMD ForceWearHaircut {own_haircut}
    Player: Eine Frau, die ihre Tante zurückhaben will und nicht weiß, wem sie trauen soll.
    Cassian: Dann sind wir schon zwei. Sie hat ihn selbst hergebracht, in der Nacht, in der sie fortging.
    Cassian: „Gib ihn niemandem“, sagte sie, „aber lass ihn ruhig von der richtigen Person stehlen.“ #fe_happy
    CMD Stat Heart Cassian
* [ID ch2_run Den Stern schnappen und rennen.]
    CMD Stat Star Mut
    Narrator: Du bist über das Geländer, bevor er die Gläser abgestellt hat. Seltsamerweise verfolgt dich niemand.
    Cassian: Das Tor [i]links[/i], {player_name}! Das andere ist ein Teich! #fe_happy
    CMD ForceWearFormerOutfit
    CMD ForceWearHaircut {own_haircut}
- CMD UnlockCloset
Narrator: Wren wartet unter den Glyzinien, die Schuhe in der Hand.
Wren: Du hast ihn! Wir sind Verbrecherinnen! Ich war noch nie so glücklich! #fe_happy
CMD ShowCard wisteria
Player: Er hat {honest_with_cassian:ihn so leicht hergegeben|mich so leicht gehen lassen}. Und diese Karte hat er nie geschrieben, Wren. Ich glaube, wir wurden alle eingeladen.
Wren: Eingeladen wozu?
Narrator: Du hältst den Stern dem Mond entgegen. Tief in seinem Inneren beginnt etwas, nicht größer als ein Samenkorn, zu ticken.
-> END
