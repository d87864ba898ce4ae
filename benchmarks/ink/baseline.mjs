// The walk of micro/InkBenchmark.cpp, played by inkjs. Run `npm ci` in tools/ink first.
import fs from "node:fs";
import { createRequire } from "node:module";

const { Story } = createRequire(new URL("../../tools/ink/", import.meta.url))("inkjs/full");
const story = new Story(fs.readFileSync(new URL("long-story.json", import.meta.url), "utf8"));
story.state.storySeed = 1;
const start = story.state.toJson();

function walk() {
    story.state.LoadJson(start);
    let lines = 0;
    for (let turn = 0; ; turn++) {
        for (; story.canContinue; lines++) [story.Continue(), story.currentTags];
        const choices = story.currentChoices;
        if (!choices.length) return lines;
        story.ChooseChoiceIndex(turn % 5 % choices.length);
    }
}

/** Seconds of processor time for one run of `action`, once the compiler has warmed up. */
function time(action, runs) {
    for (let run = 0; run < runs; run++) action();
    const before = process.cpuUsage();
    for (let run = 0; run < runs; run++) action();
    return process.cpuUsage(before).user / 1e6 / runs;
}

const lines = walk();
console.log(`${lines} lines a walk, ${Math.round(lines / time(walk, 20))} lines a second`);
console.log(`${Math.round(time(() => story.state.toJson(), 200) * 1e6)} microseconds a save`);
