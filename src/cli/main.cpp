/*
 * Prepares the process before anything else, then returns runJkcal's result for the arguments
 * after the program name.
 */
#include <string>
#include <vector>

#include "cli/app.h"
#include "system/process_start.h"

int main(int argc, char** argv) {
  jk::prepareProcess();
  return jk::runJkcal(std::vector<std::string>(argv + 1, argv + argc));
}
