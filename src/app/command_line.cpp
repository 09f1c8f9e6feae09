/*
 * Turns the program's arguments into settings, or into an exit status where the run ends here. One
 * loop takes the options as they come, storing each in the caller's settings or in a local flag;
 * combinations are checked only after it, so that a conflict is found whichever option comes
 * first. The result is -1 with the index of the first operand when the program is to go on, and a
 * status with 0 after help, version or an error. Text goes through the byte sinks passed in, apart
 * from getopt_long's own messages, which go to standard error.
 */
#include "command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "diagnostics.h"
#include "field_list.h"
#include "utf8_decoder.h"

#ifndef KOREAN_NUMERAL_VERSION
#error "KOREAN_NUMERAL_VERSION must name the program's version"
#endif

namespace korean_numeral::app {
namespace {

constexpr std::string_view usage_text =
    "Usage: korean-numeral\n"
    "  or:  korean-numeral [OPTION]... NUMERAL...\n"
    "  or:  korean-numeral OPTION...\n"
    "  or:  korean-numeral --to[=STYLE] [OPTION]... [NUMBER]...\n"
    "  or:  korean-numeral --text [--to] [OPTION]... [TEXT]...\n"
    "Print Korean numbers written in Hangul with digits (12310 for 만이천삼백십,\n"
    "3개 for 세 개, 제3장 for 제삼 장), or numbers written with digits in Hangul.\n"
    "\n"
    "With no arguments, read one word from standard input, echo it, and print\n"
    "its value as the evaluator reads it, followed by a space.\n"
    "With NUMERAL arguments, print the exact value of each on a line of its own,\n"
    "with the counter, 째 or 제 it has.\n"
    "With options but no NUMERAL, convert each line of standard input.\n"
    "With --text, convert the numbers in each line (or TEXT) and pass the rest.\n"
    "\n"
    "  -l, --lines            convert the lines of standard input; nothing else\n"
    "      --lenient          read any text as the evaluator does, skipping what\n"
    "                           is not part of a numeral, instead of strictly\n"
    "  -n, --number-only      print the number alone, without counter, 째 or 제\n"
    "      --to[=STYLE]       the other way: a number written with digits (25,\n"
    "                           3개, 제3장, -5, 3.14, 2 1/3) is written in\n"
    "                           STYLE: hangul (default), spaced, mixed,\n"
    "                           financial, native or ordinal\n"
    "      --text             each item is running text: its spoken numbers are\n"
    "                           written with digits (세 개 to 3개), or with --to\n"
    "                           its written ones spelled out (3개 to 세 개); the\n"
    "                           rest, and a line without a number, pass unchanged\n"
    "      --counter=WORD     with --to, a number without a counter is written\n"
    "                           for the counter WORD (3 as 세 명 for 명)\n"
    "      --field=FIELDS     convert only these fields of each line; see FIELDS\n"
    "  -d, --delimiter=X      fields end at the character X, not at blanks\n"
    "      --header[=N]       pass the first N lines (default 1) unchanged\n"
    "      --invalid=MODE     what an invalid item does: abort (default), fail,\n"
    "                           warn or ignore\n"
    "  -z, --zero-terminated  items end with NUL, not newline\n"
    "      --help             display this help and exit\n"
    "      --version          output version information and exit\n"
    "\n"
    "FIELDS is N, N-, N-M, -M or - (all), counted from 1; several are separated\n"
    "by commas. Without --field or -d, each line is one item; with -d alone,\n"
    "the first field is. A line may end in CR LF, which is no part of its item.\n"
    "\n"
    "Exit status: 0 if every item was converted, 1 on a usage, read or write\n"
    "error, 2 if an item was invalid (0 with --invalid=warn or ignore).\n"
    "See korean-numeral(1).\n";

constexpr std::string_view version_text = "korean-numeral " KOREAN_NUMERAL_VERSION "\n";

// Values of the long options without a short one.
enum : int {
  // Starts above every unsigned char value, so that these cannot collide in the switch with the
  // letters getopt_long returns for short options.
  to_option = 256,
  counter_option,
  lenient_option,
  text_option,
  field_option,
  header_option,
  invalid_option,
  help_option,
  version_option,
};

// An entry with a letter returns what the short option does, so both reach the same case.
// optional_argument takes a value only when it is attached with =: in "--to native", native is an
// operand, not a style. The last row ends the table for getopt_long.
constexpr option long_options[] = {
    {"lines", no_argument, nullptr, 'l'},
    {"lenient", no_argument, nullptr, lenient_option},
    {"number-only", no_argument, nullptr, 'n'},
    {"to", optional_argument, nullptr, to_option},
    {"text", no_argument, nullptr, text_option},
    {"counter", required_argument, nullptr, counter_option},
    {"field", required_argument, nullptr, field_option},
    {"delimiter", required_argument, nullptr, 'd'},
    {"header", optional_argument, nullptr, header_option},
    {"invalid", required_argument, nullptr, invalid_option},
    {"zero-terminated", no_argument, nullptr, 'z'},
    {"help", no_argument, nullptr, help_option},
    {"version", no_argument, nullptr, version_option},
    {nullptr, 0, nullptr, 0},
};

constexpr const char* style_names[] = {"hangul",    "spaced", "mixed",
                                       "financial", "native", "ordinal"};
// Parallel to style_names: the index choose() finds among the names is used here, so both must
// keep the same order and length. For --to=fin it is 3, which picks financial.
constexpr numeral_style styles[] = {numeral_style::hangul, numeral_style::spaced,
                                    numeral_style::mixed,  numeral_style::financial,
                                    numeral_style::native, numeral_style::ordinal};
constexpr const char* invalid_names[] = {"abort", "fail", "warn", "ignore"};
// Parallel to invalid_names in the same way: --invalid=w gives index 2, hence warn.
constexpr invalid_mode invalid_modes[] = {invalid_mode::abort, invalid_mode::fail,
                                          invalid_mode::warn, invalid_mode::ignore};

// The hint after every usage error, as GNU programs give it.
parsed_command_line usage_hint(const byte_sink& diagnostics) {
  constexpr std::string_view hint = "Try 'korean-numeral --help' for more information.\n";
  // A failed write is dropped, as the status returned is already that of an error.
  static_cast<void>(write_all(diagnostics, hint.data(), hint.size()));
  return {1, 0};
}

// Takes the message as a chain of add calls leaves it, and sends it before the hint. Callers
// return the result as it is, which ends the parsing.
parsed_command_line usage_error(message& m, const byte_sink& diagnostics) {
  m.send(diagnostics);
  return usage_hint(diagnostics);
}

// The index of `value` among `names`, which it names whole or by a prefix
// of one name alone (as numfmt's arguments go), or -1 after a message
// listing them (worded as numfmt's).
template <std::size_t count>
int choose(const char* value, const char* const (&names)[count], std::string_view option_name,
           const byte_sink& diagnostics) {
  // Comparing only this many characters lets a shorter value match as a prefix. A value longer
  // than a name cannot match it, because the name's NUL differs.
  const std::size_t size = std::strlen(value);
  int found = -1;
  bool ambiguous = false;
  for (std::size_t i = 0; i < count; ++i) {
    // A whole name wins at once, even over a prefix match found earlier, so a name that begins
    // another one could still be chosen.
    if (std::strcmp(value, names[i]) == 0) {
      return static_cast<int>(i);
    }
    if (std::strncmp(value, names[i], size) == 0) {
      // From the second match on, found is no longer -1, so a third keeps this true. In the two
      // tables used here no two names share a first letter: n alone picks native, and only an
      // empty value, which matches every name, is ambiguous.
      ambiguous = found != -1;
      found = static_cast<int>(i);
    }
  }
  if (found != -1 && !ambiguous) {
    return found;
  }
  message()
      .add(ambiguous ? "ambiguous argument '" : "invalid argument '")
      .add_shown_text(value)
      .add("' for '")
      .add(option_name)
      .add("'")
      .send(diagnostics);
  // Failed writes are dropped here too: the -1 below already makes the caller stop with an error.
  const auto say = [&diagnostics](std::string_view text) {
    static_cast<void>(write_all(diagnostics, text.data(), text.size()));
  };
  say("Valid arguments are:\n");
  for (const char* name : names) {
    say("  - '");
    say(name);
    say("'\n");
  }
  return -1;
}

// True when one decoded character spans the whole text: "ab" has two bytes but its first character
// only one, so it is refused, while a Hangul syllable of three bytes passes.
bool is_single_character(const char* text) {
  const std::size_t size = std::strlen(text);
  // UTF-8 takes at most four bytes for a character; this also bounds what the -d case copies into
  // s.delimiter.
  if (size == 0 || size > 4) {
    return false;
  }
  const detail::decoded_char c = detail::decode_utf8(text, text + size);
  // Ill-formed bytes decode as U+FFFD too; only EF BF BD is that character.
  return c.length == size &&
         (c.value != detail::replacement_char || std::string_view(text, size) == "\xEF\xBF\xBD");
}

// Gives the exit status for --help and --version: a failed write is reported with its reason and
// becomes 1, so that lost output does not pass for success.
int write_text(std::string_view text, const byte_sink& output, const byte_sink& diagnostics) {
  const int error = write_all(output, text.data(), text.size());
  if (error != 0) {
    message().add("write error: ").add_reason(error).send(diagnostics);
    return 1;
  }
  return 0;
}

}  // namespace

// Options overwrite only the settings they concern, so `s` must come in with its defaults; above
// all, s.fields must be null, which is how a second --field is told from the first. After an error
// `s` may be partly filled. The scan goes through getopt_long's global state (optind, optarg).
parsed_command_line parse_command_line(int argc, char** argv, settings& s, const byte_sink& output,
                                       const byte_sink& diagnostics) noexcept {
  // getopt's own messages name argv[0]: name the program, as invoked or not.
  static char name[] = "korean-numeral";
  // The array is static because argv still points at it after the return.
  argv[0] = name;
  // Kept besides s.mode, which holds just the later of --lenient and --to and so could not show
  // that both were given.
  bool lenient = false;
  bool to = false;
  bool styled = false;  // --to=STYLE
  bool delimited = false;
  for (;;) {
    // The colon gives -d its required argument. GNU getopt_long moves operands behind the options
    // as it scans, unless POSIXLY_CORRECT is set, so options after a NUMERAL still count. After
    // "--" everything is an operand, which a number such as -5 needs, since it would otherwise be
    // read as an option.
    const int c = getopt_long(argc, argv, "lnd:z", long_options, nullptr);
    if (c == -1) {
      break;
    }
    // getopt_long gives every option that needs an argument one.
    const char* const argument = optarg != nullptr ? optarg : "";
    message m;
    switch (c) {
      case 'l':
        s.lines = true;
        break;
      case lenient_option:
        lenient = true;
        s.mode = direction::lenient;
        break;
      case 'n':
        s.number_only = true;
        break;
      case to_option: {
        to = true;
        s.mode = direction::to_numeral;
        // A repeated --to starts over: "--to=native --to" ends with hangul and with styled false.
        s.style = numeral_style::hangul;
        styled = optarg != nullptr;
        // Tests optarg because argument is empty in two cases: a bare --to has no value, while
        // "--to=" has an empty one, which choose() refuses.
        if (optarg != nullptr) {
          const int k = choose(argument, style_names, "--to", diagnostics);
          if (k < 0) {
            return usage_hint(diagnostics);
          }
          s.style = styles[k];
        }
        break;
      }
      case text_option:
        s.text = true;
        break;
      case counter_option:
        // A word of two senses is written for its first (분: 삼 분, minutes).
        s.counter = find_counter(argument);
        if (s.counter == no_counter) {
          return usage_error(m.add("unknown counter '").add_shown_text(argument).add("'"),
                             diagnostics);
        }
        break;
      case field_option:
        // The field that -d alone implies is set only after the loop, so it cannot be mistaken
        // here for an earlier --field.
        if (s.fields != nullptr) {
          // As numfmt says it: without the hint.
          m.add("multiple field specifications").send(diagnostics);
          return {1, 0};
        }
        // Null means that the list was read into `s`; otherwise the result is the wording of the
        // problem, to which the argument is added.
        if (const char* problem = read_field_list(argument, s); problem != nullptr) {
          return usage_error(m.add(problem).add(" '").add_shown_text(argument).add("'"),
                             diagnostics);
        }
        break;
      case 'd':
        if (!is_single_character(argument)) {
          return usage_error(m.add("the delimiter must be a single character"), diagnostics);
        }
        // Kept as bytes and a count, without a NUL, since the character may take several bytes. A
        // repeated -d replaces the earlier one.
        s.delimiter_size = std::strlen(argument);
        std::memcpy(s.delimiter, argument, s.delimiter_size);
        delimited = true;
        break;
      case header_option: {
        // Stands when no N is given, and also undoes the N of an earlier --header.
        s.header_lines = 1;
        // As numfmt reads N (gnulib's xstrtoumax): white space and a plus
        // sign may come before the digits, a minus sign may not.
        const char* digits = argument;
        while (*digits == ' ' || (*digits >= '\t' && *digits <= '\r')) {
          ++digits;
        }
        // Passes over one plus sign at most: of " +3" read_count gets "3", but of "++3" it gets
        // "+3".
        digits += *digits == '+' ? 1 : 0;
        if (optarg != nullptr &&
            !read_count(digits, argument + std::strlen(argument), s.header_lines)) {
          return usage_error(m.add("invalid header value '").add_shown_text(argument).add("'"),
                             diagnostics);
        }
        break;
      }
      case invalid_option: {
        const int k = choose(argument, invalid_names, "--invalid", diagnostics);
        if (k < 0) {
          return usage_hint(diagnostics);
        }
        s.invalid = invalid_modes[k];
        break;
      }
      case 'z':
        s.terminator = '\0';
        break;
      case help_option:
        // Returns from within the loop, so the options after --help are not examined and the
        // checks for conflicts below do not run.
        return {write_text(usage_text, output, diagnostics), 0};
      case version_option:
        return {write_text(version_text, output, diagnostics), 0};
      default:
        // getopt_long has said what is wrong.
        return usage_hint(diagnostics);
    }
  }
  message m;
  // Running text keeps each number's own words and counter, and the
  // library spells numbers out as prose does: nothing to choose there.
  if (s.text && lenient) {
    // The checks stop at the first conflict, so "--text --lenient --number-only" is told about
    // --lenient alone.
    return usage_error(m.add("--text finds numbers in running text and --lenient reads one "
                             "numeral: choose one"),
                       diagnostics);
  }
  if (s.text && s.number_only) {
    return usage_error(m.add("--text keeps each number's counter and --number-only leaves it "
                             "out: choose one"),
                       diagnostics);
  }
  if (s.text && s.counter != no_counter) {
    return usage_error(m.add("--text keeps each number's counter and --counter gives one: "
                             "choose one"),
                       diagnostics);
  }
  // A bare --to passes, as it only turns the direction of --text. Testing s.style would not do:
  // --to=hangul leaves the same style there as --to.
  if (s.text && styled) {
    return usage_error(m.add("--text spells numbers out as running text does: --to takes no "
                             "STYLE with it"),
                       diagnostics);
  }
  if (lenient && to) {
    return usage_error(m.add("--lenient reads numerals and --to numbers: choose one"), diagnostics);
  }
  // Either order of --counter and --to passes, since `to` is looked at only after all options are
  // read.
  if (s.counter != no_counter && !to) {
    return usage_error(m.add("--counter writes numbers for a counter, and needs --to"),
                       diagnostics);
  }
  if (s.counter != no_counter && s.number_only) {
    return usage_error(m.add("--number-only leaves counters out and --counter puts one in: "
                             "choose one"),
                       diagnostics);
  }
  // optind is by now the index of the first operand, so below argc there is at least one, and the
  // first is shown.
  if (s.lines && optind < argc) {
    return usage_error(m.add("--lines reads standard input and takes no NUMERAL ('")
                           .add_shown_text(argv[optind])
                           .add("')"),
                       diagnostics);
  }
  // Waits for the end of the options so that a --field anywhere takes precedence over this
  // default. The range is static because s.fields points at it after the return.
  if (delimited && s.fields == nullptr) {
    static constexpr field_range first_field{1, 1};
    s.fields = &first_field;
    s.field_count = 1;
  }
  // -1 stands apart from the exit statuses 0 and 1 returned above. The operands are argv[optind]
  // onward; there are none when optind equals argc.
  return {-1, optind};
}

}  // namespace korean_numeral::app
