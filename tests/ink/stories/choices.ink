// Once-only, sticky, conditional and fallback choices, with counts of visits and turns.
-> hall
=== hall
- (top) Hall {hall}, visit {top}, turn {TURNS()}, door {TURNS_SINCE(-> door)}.
* (door) "Open[."] the door," you say. # spoken
    ** [Step in # brave] Dark.
    ** Stay out
    -- The door shuts.
* {door} [Knock ({CHOICE_COUNT()})]
+ {top < 4} Wait
* ->
    Nothing is left, after {READ_COUNT(-> door)} door.
    -> END
- -> top
