// Writes long-story.json: 120 scenes of dialogue, branches, sequences, functions, tunnels and lists.
import fs from "node:fs";
import { createRequire } from "node:module";

const { Compiler } = createRequire(new URL("../../tools/ink/", import.meta.url))("inkjs/full");
const scenes = 120;
const trust = (n) => `trust${n % 30}`;
const next = (n) => (n < scenes ? `scene${n}` : "END");

const scene = (n) => `
=== scene${n}
CMD FadeToBG room${n % 7}
Narrator: The lamps of room ${n} {&gutter|burn low|flare} as you step in. # fe_neutral
Anna: {${trust(n)} > 2: I hoped you would come|I did not expect you}, {player_name}. # fe_happy
- (talk)
* (asked) [ID ask${n} Ask about the letter]
    ~ raise(${trust(n)}, RANDOM(1, 3))
    Anna: It came {~at dawn|with the tide|last winter}, <>
    and nobody signed it.
    ** [ID keep${n} Keep it]
        ~ clues += letter
        Player: Then I will look after it.
    ** [ID burn${n} Burn it]
        ~ clues -= letter
        Narrator: The paper curls and is gone.
    -- -> talk
* [PRICE_TIER 2 ID stay${n} Stay a while]
    -> interlude ->
    -> talk
+ [ID leave${n} Leave]
- Narrator: You leave {mood(${trust(n)})}{asked:, with an answer}{clues ? letter:, and the letter}.
-> ${next(n + 1)}`;

const source = `
LIST clues = letter, key, ring
VAR player_name = "Mara"
${Array.from({ length: 30 }, (_, n) => `VAR ${trust(n)} = 0`).join("\n")}
-> scene0
${Array.from({ length: scenes }, (_, n) => scene(n)).join("\n")}
=== interlude
Narrator: {Rain taps the glass.|The clock strikes.|Neither of you speaks.}
->->
=== function raise(ref value, amount)
~ value = MIN(value + amount, 10)
=== function mood(value)
{value > 4: smiling|in thought}
`;
fs.writeFileSync(new URL("long-story.json", import.meta.url), new Compiler(source).Compile().ToJson() + "\n");
