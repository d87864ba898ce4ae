// Numbers, strings and lists.
LIST Clues = letter, (key), ring = 5, (map)
LIST Rooms = attic, (cellar)
VAR half = 0.5
VAR bag = ()
{7 / 2} {7 % 4} {half * 5} {FLOOR(2.5)} {CEILING(2.5)} {INT(2.9)} {FLOAT(3) / 2} {POW(2, 10)} {MIN(3, half)} {true + 1}
{"a" + 1} {"lantern" ? "ant"} {"1" == 1} {not (1 < 2 && 2 <= 1)}
~ bag = (ring, cellar, letter, key)
{bag}; {LIST_COUNT(bag)}; {LIST_MIN(bag)}; {LIST_MAX(bag)}; {LIST_VALUE(ring)}; {Clues(6)}; {Clues + 1}; {bag ^ Clues}
{bag ? (key, ring)} {bag !? map} {bag ? ()} {ring > key} {Clues >= key} {Clues < ring} {Clues == (map, key)}
~ Clues = ()
Emptied: {Clues}.
{LIST_ALL(Clues)}; {LIST_INVERT(Rooms)}; {LIST_RANGE(LIST_ALL(Clues), key, 5)}
~ Rooms -= cellar
~ half += half
Emptied: {Rooms}.
{LIST_INVERT(Rooms)}; {half + 0.25}
