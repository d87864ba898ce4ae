// Sequences, shuffles and random numbers, which must draw what the authors' preview draws.
LIST Winds = north, east, south, west
-> café
=== café
{one|two|three} {&tick|tock} {!once|twice} {~a|b|c|d} {RANDOM(-5, 50)} {LIST_RANDOM(LIST_ALL(Winds))}
{café == 5:
    ~ SEED_RANDOM(0)
}
{café < 9: -> again}
-> END
=== again
-> café
