// Validates each HAR file named on the command line against the HAR 1.2 schema with
// har-validator; prints the problems of an invalid file and exits with 1.
'use strict';
const fs = require('fs');
const validate = require('har-validator');

(async () => {
  let failed = false;
  for (const file of process.argv.slice(2)) {
    try {
      await validate.har(JSON.parse(fs.readFileSync(file, 'utf8')));
    } catch (error) {
      failed = true;
      process.stdout.write(`${file}: ${JSON.stringify(error.errors || error.message)}\n`);
    }
  }
  process.exit(failed ? 1 : 0);
})();
