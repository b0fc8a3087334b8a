// No statement of a page's scripts follows a return in the same block: such
// code never runs, and Firefox says so in its console each time the page
// opens ("unreachable code after return statement"). A function declared
// after a return is hoisted, so it runs and is left alone.
//   node no-unreachable-code.js PAGE.html
'use strict';
const acorn = require('acorn');
const walk = require('acorn-walk');
const fs = require('fs');

const page = fs.readFileSync(process.argv[2], 'utf8');
const scripts = /<script>([\s\S]*?)<\/script>/g;
let found = 0;
for (let match; (match = scripts.exec(page));) {
  const firstLine = page.slice(0, match.index + '<script>'.length).split('\n').length - 1;
  const source = match[1];
  const lists = [];
  walk.full(acorn.parse(source, { ecmaVersion: 2022, locations: true }), node => {
    if (node.type === 'Program' || node.type === 'BlockStatement') lists.push(node.body);
    if (node.type === 'SwitchCase') lists.push(node.consequent);
  });
  for (const statements of lists) {
    for (let k = 0; k + 1 < statements.length; k++) {
      const after = statements[k + 1];
      if (statements[k].type !== 'ReturnStatement' || after.type === 'FunctionDeclaration') continue;
      ++found;
      const text = source.slice(statements[k].start, Math.min(after.end, statements[k].start + 120));
      console.error(`line ${firstLine + after.loc.start.line}: unreachable after a return: ${text}`);
    }
  }
}
if (found > 0) process.exit(1);
console.log(`${process.argv[2]}: no code after a return`);
