// Compiles each NAME.ink below the given folders into NAME.json beside it.
// A file that another one INCLUDEs is a part of that story, and is not compiled on its own.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { Compiler, CompilerOptions } from "inkjs/full";

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const read = (file) => fs.readFileSync(file, "utf8");

function findStories(folders) {
    const sources = folders.flatMap((folder) =>
        fs.readdirSync(folder, { recursive: true })
            .filter((name) => name.endsWith(".ink"))
            .map((name) => path.resolve(folder, name)));
    const included = new Set(sources.flatMap((file) =>
        [...read(file).matchAll(/^\s*INCLUDE\s+(.+?)\s*$/gm)].map(([, name]) => path.resolve(path.dirname(file), name))));
    return sources.filter((file) => !included.has(file)).sort();
}

/** Returns the story's JSON, or throws with everything the compiler had to say. */
function compile(file) {
    const messages = [];
    const includes = {
        ResolveInkFilename: (name) => path.resolve(path.dirname(file), name),
        LoadInkFileContents: (name) => read(path.resolve(path.dirname(file), name)),
    };
    const options = new CompilerOptions(path.basename(file), [], false, (message) => messages.push(message), includes);
    try {
        const json = new Compiler(read(file), options).Compile().ToJson();
        for (const message of messages) console.warn(`${path.relative(".", file)}: ${message}`);
        return json + "\n";
    } catch (error) {
        throw new Error(messages.join("\n") || error.message);
    }
}

const { values, positionals } = parseArgs({ options: { check: { type: "boolean" } }, allowPositionals: true });
const stories = findStories(positionals.length ? positionals : [path.join(repository, "content")]);
for (const file of stories) {
    const target = file.replace(/\.ink$/, ".json");
    try {
        const json = compile(file);
        if (fs.existsSync(target) && read(target) === json) continue;
        if (values.check) throw new Error("its compiled story is out of date; run tools/ink/compile");
        fs.writeFileSync(target, json);
        console.log(`compiled ${path.relative(".", file)}`);
    } catch (error) {
        console.error(`${path.relative(".", file)}: ${error.message}`);
        process.exitCode = 1;
    }
}
