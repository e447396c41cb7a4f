#pragma once

// Makes every list of files that the program's dialogs show (a file dialog's,
// the print dialog's completion of a file name) judge a file's type and icon
// by its name alone. Judged by its content, a file is read on the window's
// thread as its row shows: a file that never ends (/proc/kmsg as root) or a
// slow mount would freeze the window. Call it once the application
// object exists.
void judgeFileTypesByName();
