LIST Clues = (letter), key
VAR name = "Anna"
VAR trust = 0
VAR brave = false
VAR tide = 0.5
VAR next = -> ending
~ trust++
~ trust++
{name} waits.
~ brave = true
~ Clues += key
{name} {trust} {brave} {tide} {Clues}
-> next
=== ending
-> END
