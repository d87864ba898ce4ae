VAR player_name = ""
VAR chart = 0
VAR letters = 0
VAR mended = 0

-> pier

=== pier ===
CMD PlayMusic tide
CMD FadeToBG Harbour_pier
CMD Breadcrumb 1
Narrator: Der Befehl in deiner Tasche ist zwei Zeilen lang. Um Mitternacht soll das Feuer auf dem Möwenfels für immer erlöschen.
Idris: Sie sind also von der Behörde. Das sieht man an den Schuhen. #hidden_name
Idris: Idris. Mir gehört die Fähre. Ich bringe Sie hinüber, aber gern tue ich es nicht.
Narrator: Er streckt die Hand aus, um dir an Bord zu helfen.
* [ID ll_ask Was liegt an einer alten Lampe?]
    CMD Stat Heart Idris
    Idris: Jeden Abend um neun blinkt sie zweimal, und ich läute meine Glocke. Seit sieben Jahren. Reine Höflichkeit. #fe_happy
* [ID ll_chart Die neue Seekarte studieren.]
    ~ chart = 1
    CMD Stat Star Scharfsinn
    Narrator: Laut der amtlichen Karte von 1924 ist die Fahrrinne tief und völlig sicher.
    Idris: Wer das gezeichnet hat, kennt die [b]Witwenzähne[/b] nicht. #fe_angry
- CMD PanToBG Harbour_light
Narrator: Die kleine Fähre [i]Marigold[/i] schiebt sich in die Dämmerung. Voraus streicht ein langer goldener Arm über das Meer.
Idris: Sie heißt Mara. Bringen Sie es ihr schonend bei. Und sagen Sie ihr ...
Idris: Sagen Sie ihr, dass Nebel aufzieht. Ich habe heute noch eine Überfahrt.
-> lamp_room

=== lamp_room ===
CMD FadeToBG Lamp_room
CMD Breadcrumb 2
Narrator: Am Ende von 112 Stufen dreht sich lautlos eine Linse, so hoch wie eine Tür.
Mara: Sie kommen, um mein Lebenswerk abzuschalten. Möchten Sie vorher einen Tee? #fe_happy
Mara: Drei Generationen, und kein einziges Schiff verloren. Das beweist angeblich, dass uns niemand braucht.
Narrator: Neben dem Logbuch liegt ein Bündel Briefe. Alle tragen denselben Namen, keiner eine Marke.
* [PRICE_TIER 1 ID ll_letters Nach den Briefen fragen.]
    ~ letters = 1
    Mara: Einer für jeden Winter. Ich kann sie nicht abschicken. Er fährt ja die Post.
    Mara: Zweimal Blinken steht in keinem Signalbuch. Meine Großmutter hat es erfunden. Es heißt [color=%e0a030]Komm heim zu mir[/color]. #fe_happy
    CMD Stat Heart Mara
    CMD Achievement Relationship mara
* [ID ll_tea Den Tee trinken.]
    Narrator: Er ist stark genug, um ein Boot zu teeren. Mara schiebt die Briefe unter das Logbuch.
- Narrator: Die Stunden vergehen, der Nebel steigt an den Scheiben hoch. Um Mitternacht schließt Mara selbst das Ventil.
CMD FadeToBG Black_center
Narrator: Du hast nicht gewusst, dass Dunkelheit so groß sein kann.
Narrator: Da beginnt weit draußen, viel zu weit links, eine [b]Glocke[/b] zu läuten.
Mara: Das ist Idris. Er ist spät dran, und er hält genau auf die Felsen zu! #fe_angry
CMD TimerStart 10 1
Mara: Das Getriebe klemmt. Allein schaffe ich das nicht! #fe_angry
* [ID ll_burn Den Docht mit dem Befehl anzünden.]
    CMD Stat Star Mut
    Narrator: Das Ministerium benutzt ausgezeichnetes Papier. Es brennt sofort, während Mara das Getriebe freitritt.
* [ID ll_push Die Linse von Hand drehen.]
    ~ mended = 1
    CMD Stat Star Mut
    Narrator: Mara reißt ein Streichholz an. Du stemmst dich gegen zwei Tonnen Glas, und langsam bewegen sie sich.
- CMD FadeToBG Harbour_light
Narrator: [size=40]Licht![/size] Es zerschneidet den Nebel und findet die Fähre eine Bootslänge vor den Felsen.
Narrator: Sie dreht ab. Einen Herzschlag lang hängt sie auf der Welle. Dann gleitet sie in ruhiges Wasser.
-> landing

=== landing ===
CMD PanToBG Harbour_pier
CMD Breadcrumb 3
Mara: Du sturer, leichtsinniger Kerl! Du wusstest, dass das Feuer aus sein würde! #fe_angry
Idris: Auf der Insel wurde der Arzt gebraucht. Und danach solltest du nicht allein im Dunkeln sitzen.
{letters:
    Narrator: Du erwähnst, es gebe da noch unzugestellte Post. Mara wird feuerrot und zieht sieben Briefe aus dem Mantel.
    Idris: Ich wusste, was zweimal Blinken heißt. Was dachtest du denn, was die Glocke sagt? #fe_happy
- else:
    Narrator: Mara will weiterschimpfen und nimmt stattdessen seine Hand. Du interessierst dich plötzlich sehr für das Meer.
}
CMD FeedbackImportantChoice Das entscheidet über das Leuchtfeuer.
Mara: Und? Was wird in Ihrem Bericht stehen?
* [ID ll_truth Die Wahrheit, Wort für Wort.]
    {chart:
        Narrator: Du legst die Karte bei, die Felsen rot eingezeichnet. Binnen einer Woche wird der Befehl aufgehoben.
    - else:
        Narrator: Es werden elf Seiten, und sie kosten dich die Beförderung. Doch im Frühling wird der Befehl aufgehoben.
    }
* [ID ll_fib Dass das Feuer gelöscht wurde.]
    CMD Stat Evil List
    Narrator: Das wurde es ja, sechs Minuten lang. Im Ministerium fragt nie jemand, für wie lange.
- {mended:
    Mara: Sie haben Schultern wie ein Leuchtturmwärter. Kommen Sie wieder, wenn Sie die Schreibtische satthaben. #fe_happy
- else:
    Mara: So gut wurde ein Formular noch nie verwendet. Kommen Sie wieder zum Tee. #fe_happy
}
CMD PanToBG Harbour_light
Narrator: Am nächsten Abend um neun blickst du aus dem Zug zurück. Das Licht blinkt zweimal, und über das Wasser antwortet eine Glocke.
Narrator: [b]Ende[/b]
-> END
