// Writes a content folder with 200 books of 30 chapters each: node large-library.mjs FOLDER
import fs from "node:fs";
import path from "node:path";

const sample = new URL("../content/", import.meta.url).pathname;
const folder = process.argv[2];
const book = `${sample}series/ll/book1`;

function write(file, content) {
    fs.mkdirSync(path.dirname(`${folder}/${file}`), { recursive: true });
    fs.writeFileSync(`${folder}/${file}`, typeof content === "object" && !Buffer.isBuffer(content) ? JSON.stringify(content) : content);
}

for (const part of ["library.json", "texts/en", "tips/en.json", "GDPR", "series"])
    fs.cpSync(sample + part, `${folder}/${part}`, { recursive: true });

const cover = fs.readFileSync(`${book}/covers/horizontal.svg`);
const loading = fs.readFileSync(`${book}/covers/loading.svg`);
const story = { inkVersion: 21, root: [["^Narrator: The end.", "\n", "end", null], "done", null], listDefs: {} };
for (let number = 1; number <= 197; number++) {
    const root = `series/many/book${number}`;
    const name = `Volume ${number}`;
    write(`${root}/book.json`, { lobbyBookName: name, previewBookName: name, availableChapters: 30, isFullyReleased: true, orderInGroups: [number + 3] });
    write(`${root}/covers/horizontal.svg`, cover);
    write(`${root}/covers/loading.svg`, loading);
    for (let chapter = 1; chapter <= 30; chapter++) {
        write(`${root}/chapters/${chapter}.json`, {});
        write(`${root}/en/${chapter}/story.json`, story);
        write(`${root}/en/${chapter}/names.json`, { stageNameIds: [], displayNames: [] });
        write(`${root}/en/${chapter}/info.json`, { description: `Chapter ${chapter} of ${name}.` });
    }
}
