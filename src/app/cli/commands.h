// The subcommands of ruvodim-cli. Each takes the arguments after its name and returns the
// process exit code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using CliArgs = std::vector<std::u16string>;

// Exit codes shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;              // arguments not understood, or an input not read
inline constexpr int kExitInvalidSettings = 2;    // OK's validation failed: nothing written
inline constexpr int kExitTooLarge = 2;           // the run met numbers too large to draw: nothing written
inline constexpr int kExitTooFewPoints = 3;       // fewer than two points: nothing written
inline constexpr int kExitPictureNotWritten = 4;  // the picture could not be written
inline constexpr int kExitAnswerNotSaved = 5;     // drawn, but the answer could not be saved

// What ruvodim-cli --help and ruvodim-cli COMMAND --help say about a command.
struct CommandHelp {
  std::string_view summary;  // one line in the list of commands
  std::string_view usage;    // also printed after arguments a command does not understand
  std::string_view details;  // what it does, its options and its exit codes
};

inline constexpr CommandHelp kRunHelp = {
    "one confirmed run without the dialog: reads JWC_TEMP.TXT, draws and saves the answer",
    "usage: ruvodim-cli run [--dir DIR] [--settings FILE] [--set NAME=VALUE]... [--indicated] [--out FILE]"
    " [--svg FILE]\n",
    "Does what OK in the dialog does: reads DIR/JWC_TEMP.TXT, takes the dialog's defaults (text type:\n"
    "the host's current one), validates them as OK does, draws the dimensions and saves the answer\n"
    "in place of the host's file.\n"
    "\n"
    "options:\n"
    "  --dir DIR         the folder of JWC_TEMP.TXT (default: the current folder)\n"
    "  --settings FILE   start from the values the dialog shows with this settings file\n"
    "  --set NAME=VALUE  set one control: ComboBox1..5=index, RadioGroup1..3=index,\n"
    "                    CheckBox1..9=1 or 0, Edit1..10=text, ComboBox6=direction (0 the\n"
    "                    axis angle, 1 across it: the axis angle + 90, 2 automatic);\n"
    "                    applied in order, after --settings\n"
    "  --indicated       measure indicated points 2, 3, ... instead of the selection\n"
    "  --out FILE        save the answer to FILE and leave JWC_TEMP.TXT as it is; a pipe (FIFO)\n"
    "                    is written into as it is, and waits while its reader does not read\n"
    "  --svg FILE        also write the picture of the selection with the answer\n"
    "\n"
    "--svg may not name the answer, JWC_TEMP.TXT or a --settings file, nor --out a --settings\n"
    "file, also by another path, a link or another name of the same file: such a run is\n"
    "refused before anything is written.\n"
    "\n"
    "exit codes:\n"
    "  0  drawn and saved\n"
    "  1  arguments not understood, two of the files are one, or an input file could not be read\n"
    "  2  a validation message, or numbers too large to draw (the message on stderr); nothing\n"
    "     written, no picture\n"
    "  3  fewer than two measurement points (on stderr how many came, then the message); nothing\n"
    "     written\n"
    "  4  drawn and saved, but the picture could not be written\n"
    "  5  drawn, but the answer could not be saved (on stderr: why, and what is left of the file)\n"};

inline constexpr CommandHelp kDumpHelp = {
    "prints the exchange data read from a file as JSON",
    "usage: ruvodim-cli dump FILE\n",
    "Reads FILE as the program reads JWC_TEMP.TXT at its start and prints everything that was\n"
    "read as JSON on standard output.\n"
    "\n"
    "exit codes:\n"
    "  0  printed\n"
    "  1  arguments not understood, or FILE could not be read\n"};

inline constexpr CommandHelp kEchoHelp = {
    "prints the echo of every entity of an exchange file",
    "usage: ruvodim-cli echo FILE [--polyline]\n",
    "Reads FILE as the host writes the exchange file and prints what the echo of every entity\n"
    "read would answer, one line each, in UTF-8.\n"
    "\n"
    "options:\n"
    "  --polyline  the lines of each curve come back as one polyline block\n"
    "\n"
    "exit codes:\n"
    "  0  printed\n"
    "  1  arguments not understood, or FILE could not be read\n"
    "  5  the echo, too large to stay in memory, could not be read back from its scratch file;\n"
    "     what was printed is incomplete\n"};

inline constexpr CommandHelp kPreviewHelp = {
    "draws an exchange file, with an answer to it, as an SVG picture",
    "usage: ruvodim-cli preview EXCHANGE_FILE [--answer ANSWER_FILE] --svg FILE [--settings FILE]"
    " [--set NAME=VALUE]... [--indicated]\n",
    "Draws the selection of EXCHANGE_FILE and, with --answer, what the host draws for the answer,\n"
    "into an SVG picture. The program overwrites JWC_TEMP.TXT with its answer, so EXCHANGE_FILE is\n"
    "usually a copy of the host's file kept from before the run. The height line runs in the\n"
    "direction the run measures in with the dialog's values: by default the axis angle.\n"
    "\n"
    "options:\n"
    "  --answer ANSWER_FILE  the answer to draw on top of the selection\n"
    "  --svg FILE            the picture to write\n"
    "  --settings FILE       the values the dialog shows with this settings file\n"
    "  --set NAME=VALUE      set one control, as for run (ComboBox6, the direction, and for its\n"
    "                        automatic choice the point boxes CheckBox5..9)\n"
    "  --indicated           the run measures indicated points 2, 3, ...\n"
    "\n"
    "exit codes:\n"
    "  0  written\n"
    "  1  arguments not understood, or an input file could not be read\n"
    "  4  the picture could not be written\n"};

inline constexpr CommandHelp kMarkersHelp = {
    "draws the end markers of the dialog's lists as an SVG picture",
    "usage: ruvodim-cli markers --svg FILE\n",
    "Draws a row for each item of the end-marker lists (始点 and 終点): its place in the list and\n"
    "its text, a dimension line with that item at both ends as a run draws it, the code of the\n"
    "host's point marker it writes and the host's name for that code. The shapes are the\n"
    "preview's; the release package's end_markers.png is rendered from this picture.\n"
    "\n"
    "options:\n"
    "  --svg FILE  the picture to write\n"
    "\n"
    "exit codes:\n"
    "  0  written\n"
    "  1  arguments not understood\n"
    "  4  the picture could not be written\n"};

// The whole command line after the program's name: "--help" or "-h" lists the commands,
// "--version" prints the version, "COMMAND --help" shows a command's help; else the command
// runs with the arguments after its name.
int CliMain(const CliArgs& args);

// run [--dir DIR] [--settings FILE] [--set NAME=VALUE]... [--indicated] [--out FILE] [--svg FILE]
int RunRunCommand(const CliArgs& args);

// markers --svg FILE: the picture of the end markers of the dialog's lists.
int RunMarkersCommand(const CliArgs& args);
// dump FILE: the exchange data read from FILE as JSON on standard output.
int RunDumpCommand(const CliArgs& args);
// echo FILE [--polyline]: the echo of every entity of an exchange file, on stdout.
int RunEchoCommand(const CliArgs& args);
// preview EXCHANGE_FILE [--answer ANSWER_FILE] --svg FILE [--settings FILE] [--set
// NAME=VALUE]... [--indicated]: the picture of an exchange file and of an answer to it.
int RunPreviewCommand(const CliArgs& args);
