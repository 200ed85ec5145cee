#pragma once

namespace jk {

// What a run of the program sets up before anything else:
// - a standard descriptor (input, output, error) that was closed is opened on /dev/null, so
//   that no file the program opens takes its number and has messages written into it; standard
//   output only for reading, so that what is written to it fails as on a closed descriptor;
// - SIGXFSZ is ignored, so that a write past the file-size limit fails (EFBIG) and is reported
//   as a full disk is, rather than ending the program.
void prepareProcess();

}  // namespace jk
