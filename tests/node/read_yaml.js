// Reads each YAML file named on the command line with js-yaml (YAML 1.2, its default schema) and
// prints one JSON array holding the documents in the same order.
'use strict';
const fs = require('fs');
const yaml = require('js-yaml');

const documents = process.argv.slice(2).map((file) =>
  yaml.load(fs.readFileSync(file, 'utf8'), { filename: file }));
process.stdout.write(JSON.stringify(documents));
