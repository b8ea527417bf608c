#!/usr/bin/env python3
"""Changes one rule of the engine at a time and says which changes engine_tests lets through.

    scripts/mutate-engine.py [--keep DIR] [--jobs N] [NAME...]

The working tree is copied to a scratch folder (or DIR, kept afterwards), engine_tests is built
there once as it stands (every test must pass), and then, for each change of MUTATIONS (or only
those named), the one file is changed, engine_tests rebuilt and run, and the file put back. A
change is caught when engine_tests fails (a crash or a hang counts); it survives when every test
passes. The script ends with status 1 when a change survives, when a change's text is no longer
in its file (the list has gone stale) or when a changed engine does not build: the list is kept
true to the code, and every change in it must be caught. Run it before calling an engine change
done; it takes a few minutes.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

# (name, file, text as it stands, text with the rule changed). Each text occurs once in its file.
MUTATIONS = [
    # The operand of each operator is one operand of the next tighter level.
    ("ShiftLeftOperandIsAFactor", "engine/TCalcExpr.cpp",
     "    } else if constexpr (IsSumOperator(kOperator)) {\n        ParseProduct(scanner, right);",
     "    } else if constexpr (IsSumOperator(kOperator)) {\n"
     "        kOperator == TOKEN_SHL ? ParseFactor(scanner, right) : ParseProduct(scanner, right);"),
    ("ShiftRightOperandIsAFactor", "engine/TCalcExpr.cpp",
     "    } else if constexpr (IsSumOperator(kOperator)) {\n        ParseProduct(scanner, right);",
     "    } else if constexpr (IsSumOperator(kOperator)) {\n"
     "        kOperator == TOKEN_SHR ? ParseFactor(scanner, right) : ParseProduct(scanner, right);"),
    ("XorOperandIsAProduct", "engine/TCalcExpr.cpp",
     "    if constexpr (IsLowOperator(kOperator)) {\n        ParseSum(scanner, right);",
     "    if constexpr (IsLowOperator(kOperator)) {\n"
     "        kOperator == TOKEN_XOR ? ParseProduct(scanner, right) : ParseSum(scanner, right);"),
    ("RightShiftAlsoOfTheLowLevel", "engine/Tokens.h",
     "token == '^' || token == TOKEN_XOR;", "token == '^' || token == TOKEN_XOR || token == TOKEN_SHR;"),
    # Shifts and the conversion to integers.
    ("ShiftCount64MaskedTo7Bits", "engine/CalcRules.h", "Bits(count) & 255u", "Bits(count) & 127u"),
    ("ShiftCount32MaskedTo6Bits", "engine/CalcRules.h", "Bits(count) & 31u", "Bits(count) & 63u"),
    ("FarRightShiftOfNegativeIsZero", "engine/CalcRules.h",
     "return value < 0 ? T{-1} : T{0};", "return T{0};"),
    ("ToIntegerRoundsToNearest", "engine/CalcRules.h",
     "std::trunc(real)", "std::round(real)"),
    ("OutOfRangeRealIsZero", "engine/CalcRules.h",
     "    if (!(truncated >= -kLimit && truncated < kLimit)) {\n        return std::numeric_limits<T>::min();",
     "    if (!(truncated >= -kLimit && truncated < kLimit)) {\n        return 0;"),
    # Division, modulo and power.
    ("DivisionTruncatesIntegers", "engine/ValueArithmetic.h",
     "if (dividend % divisor == 0) {", "if (divisor != 0) {"),
    ("RealZeroIsNoDivisorError", "engine/ValueArithmetic.h",
     "return value.IsReal() ? value.dValue == 0.0 : value.nValue == 0;",
     "return value.IsReal() ? false : value.nValue == 0;"),
    ("NaNIsAZeroDivisor", "engine/ValueArithmetic.h",
     "return value.IsReal() ? value.dValue == 0.0 : value.nValue == 0;",
     "return value.IsReal() ? !(value.dValue < 0.0 || value.dValue > 0.0) : value.nValue == 0;"),
    ("MostNegativeModuloMinusOneOverflows", "engine/ValueArithmetic.h",
     "return b == -1 ? T{0} : static_cast<T>(a % b);", "return static_cast<T>(a % b);"),
    ("PowerMultipliesByTheBaseOnly", "engine/CalcRules.h",
     "result = Multiply(result, factor);", "result = Multiply(result, base);"),
    ("RightNaNWinsOverLeft", "engine/CalcRules.h",
     "    if (std::isnan(a)) {\n        return a;\n    }\n    if (std::isnan(b)) {\n        return b;\n    }",
     "    if (std::isnan(b)) {\n        return b;\n    }\n    if (std::isnan(a)) {\n        return a;\n    }"),
    ("OneToThePowerNaNIsNaN", "engine/CalcRules.h",
     "if (exponent == 0.0 || base == 1.0) {", "if (exponent == 0.0) {"),
    ("MinusOneToANegativePowerIsOne", "engine/CalcRules.h",
     "return (Bits(exponent) & 1) != 0 ? T{-1} : T{1};", "return T{1};"),
    ("ZeroToANegativePowerIsZero", "engine/CalcRules.h",
     "return base == 0 ? std::numeric_limits<T>::min() : T{0};", "return T{0};"),
    # Literals and tokens.
    ("RealFastPathTo17Digits", "engine/ExprScanner.h",
     "if ((point - start) + decimals <= 15) {", "if ((point - start) + decimals <= 17) {"),
    ("PointWithoutDecimalsIsZero", "engine/ExprScanner.h",
     "return RealRead{nullptr, 0.0};", "return RealRead{end, 0.0};"),
    ("HugeRealBelowOneIsInfinity", "engine/ExprScanner.h",
     "value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;",
     "value = std::numeric_limits<double>::infinity();"),
    ("HexSuffixOnlyLowerCase", "engine/ExprScanner.h",
     "return !AtEnd(p) && (*p == 'h' || *p == 'H') ? p + 1 : nullptr;",
     "return !AtEnd(p) && *p == 'h' ? p + 1 : nullptr;"),
    ("HexPrefixOnlyLowerCase", "engine/ExprScanner.h",
     "        if (*p == 'x' || *p == 'X') {\n            if (p != start + 1",
     "        if (*p == 'x') {\n            if (p != start + 1"),
    ("DigitsBeforeANameFail", "engine/ExprScanner.h",
     "return p; // a decimal integer; the x begins a name", "return nullptr;"),
    ("XorOnlyInLowerCase", "engine/ExprScanner.h",
     "(m_identifier[0] | 0x20) == 'x'", "m_identifier[0] == 'x'"),
    ("LoneLessThanIsAShift", "engine/ExprScanner.h",
     "if (AtEnd(p) || *p != c) {", "if (AtEnd(p)) {"),
    ("UnknownIdentifierWithoutItsName", "engine/ExprScanner.h",
     "return FailToken(FailureKind::UnknownIdentifier, m_identifier);",
     "return FailToken(FailureKind::UnknownIdentifier, {});"),
    ("TabIsNoBlank", "engine/CharClass.h", "    table['\\t'] = kBlank;\n", ""),
    ("NonHexBytesReadAsZeroDigits", "engine/ExprScanner.h", "        values.fill(kNoHexDigit);\n", ""),
    ("UpperCaseHexLetterOneTooMuch", "engine/ExprScanner.h",
     "            values[static_cast<std::size_t>(c - 'a' + 'A')] =\n"
     "                static_cast<unsigned char>(c - 'a' + 10);",
     "            values[static_cast<std::size_t>(c - 'a' + 'A')] =\n"
     "                static_cast<unsigned char>(c - 'a' + 11);"),
    ("LowerCaseHexLetterOneTooMuch", "engine/ExprScanner.h",
     "            values[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 'a' + 10);",
     "            values[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 'a' + 11);"),
    ("ModuloByZeroReportedAsDivision", "engine/ValueArithmetic.h",
     "return FailureKind::ModuloByZero;", "return FailureKind::DivideByZero;"),
    ("ExactTailOfAHalfRoundsDown", "engine/ResultText.cpp",
     'expansion == exact.data() ? tail >= "500" : tail > "500";',
     'expansion == exact.data() ? tail > "500" : tail > "500";'),
    # Errors and their order.
    ("LaterErrorReplacesTheFirst", "engine/ExprScanner.h",
     "        if (!Failed()) {\n            FailInstead(failure);\n        }",
     "        FailInstead(failure);"),
    ("MessageLosesItsTail", "engine/ExprErr.cpp",
     "out += words.substr(name + kNamePlace.size());", "out += words.substr(name + 1);"),
    ("InlinePairLacksTheMissingBracket", "engine/TCalcExpr.cpp",
     "        // be the first to lack a ')'.\n        FailMissingBracket(scanner);",
     "        // be the first to lack a ')'."),
    ("PlannedPairLacksTheMissingBracket", "engine/TCalcExpr.cpp",
     "        if (!scanner.ReadPlanned(open, value)) {\n            FailMissingBracket(scanner);",
     "        if (!scanner.ReadPlanned(open, value)) {"),
    ("RaiseSyntaxErrorDoesNothing", "engine/TCalcExpr.cpp",
     "Value&, Value&) {\n    scanner.Peek();\n    scanner.Fail();\n}",
     "Value&, Value&) {\n    static_cast<void>(scanner);\n}"),
    ("MinusOfARealInsideAComplementIsLost", "engine/PrefixChain.h",
     "ToInteger<T>(m_negateOperand ? calc::FlipSign(value.dValue) : value.dValue)",
     "ToInteger<T>(value.dValue)"),
    # The paths that keep the stack shallow and the calls few.
    ("ProductLoopSkippedAfterAFactor", "engine/TCalcExpr.cpp",
     "    while (IsProductOperator(scanner.Peek())) {", "    while (scanner.Peek() == '*') {"),
    ("PrefixRunEndsAtAPlus", "engine/ExprScanner.h",
     "if (c == '+' || c == '-' || c == '~') {\n                take(c);",
     "if (c == '-' || c == '~') {\n                take(c);"),
    ("PrefixRunEndsAtABlank", "engine/ExprScanner.h",
     "            } else if (!char_class::Is(c, char_class::kBlank)) {\n                break;",
     "            } else {\n                break;"),
    ("PrefixRunReadsOnPastItsEnd", "engine/ExprScanner.h",
     "            } else if (!char_class::Is(c, char_class::kBlank)) {\n                break;",
     "            } else if (!char_class::Is(c, char_class::kBlank) && c != '*') {\n"
     "                break;"),
    ("PrefixRunLosesItsFirstOperator", "engine/TCalcExpr.cpp",
     "    if (IsPrefixOperator(token)) {\n        prefixes.Add(token);",
     "    if (IsPrefixOperator(token)) {"),
    ("InlineLimitRaisedTo100000", "engine/TCalcExpr.cpp",
     "constexpr std::size_t kInlineDepth = 64;", "constexpr std::size_t kInlineDepth = 100000;"),
    ("PlanTakesAPairThatOnlyBeginsWithAPair", "engine/BracketPlan.h",
     "m_brackets.back().open == inner.position + 1 &&\n"
     "            m_brackets.back().close + 1 == close) {",
     "m_brackets.back().open == inner.position + 1) {"),
    # The one pass of the class's own operations.
    ("OnePassForDerivedClasses", "engine/TCalcExpr.cpp",
     "if (typeid(*this) == typeid(TCalcExpr)) {", "if (true) {"),
    ("OnePassLevelTakesASumOperator", "engine/OnePassEvaluator.cpp",
     "IsProductOperator(token) ? 3", "IsProductOperator(token) || token == '+' ? 3"),
    ("OnePassTakesAnyByteBehindAnOperand", "engine/OnePassEvaluator.cpp",
     "static_cast<short>(IsBinaryOperator(c) || c == ')' ? c",
     "static_cast<short>(c != '<' && c != '>' ? c"),
    ("OnePassOperandStaysAfterItsOperator", "engine/OnePassEvaluator.cpp",
     "        level.op = kNoOperator;\n        Assign(value, level.left);",
     "        level.op = kNoOperator;"),
    ("OnePassNarrowRealCopiedAsAnInteger", "engine/OnePassEvaluator.cpp",
     "if (sizeof(T) == sizeof(double) || from.IsReal()) {", "if (sizeof(T) == sizeof(double)) {"),
    ("OnePassSubtractionAdds", "engine/OnePassEvaluator.cpp",
     "AddOrSubtract(op == '-', left, right);", "AddOrSubtract(op == '+', left, right);"),
    ("OnePassSavedLevelLosesItsOperandType", "engine/OnePassEvaluator.cpp",
     "    to.left.type = from.left.type;\n", ""),
    ("IntegerSubtractionComplements", "engine/ValueArithmetic.h",
     "subtract ? calc::Negate(right.nValue)", "subtract ? calc::Complement(right.nValue)"),
    ("RealSubtractionAdds", "engine/ValueArithmetic.h",
     "(static_cast<std::uint64_t>(subtract) << 63)", "(std::uint64_t{0} << 63)"),
    ("SubtractionTurnsTheSignOfANaN", "engine/ValueArithmetic.h",
     "if (std::isnan(a) || std::isnan(b)) {", "if (std::isnan(a)) {"),
    ("OnePassRunCountsABracketTwice", "engine/OnePassEvaluator.cpp",
     "            ++opens[-1].count;", "            opens[-1].count += 2;"),
    ("OnePassPrefixJoinsTheRunBeforeIt", "engine/OnePassEvaluator.cpp",
     "if (behindOpen && prefixed == nullptr) {", "if (behindOpen) {"),
    ("OnePassPairSeesWhatWaitsOutside", "engine/OnePassEvaluator.cpp",
     "            pending.product.op = kNoOperator;\n            pending.sum.op", "            pending.sum.op"),
    ("OnePassForgetsWhatWaitedAroundAPair", "engine/OnePassEvaluator.cpp",
     "                    Assign(pending, run.around);\n", ""),
    ("OnePassPrefixRunLosesItsFirstOperator", "engine/OnePassEvaluator.cpp",
     "            if (prefixed) {\n                prefixes.Add(token);", "            if (prefixed) {"),
    ("OnePassLosesTheScannerError", "engine/OnePassEvaluator.cpp",
     "                if (scanner.Failed()) {\n                    failure = scanner.Failure();\n"
     "                    break;",
     "                if (scanner.Failed() && kLevelOf[0] > 0) {\n"
     "                    failure = scanner.Failure();\n                    break;"),
    ("OnePassDivisionByZeroIgnored", "engine/OnePassEvaluator.cpp",
     "failure.kind) ||\n                failure.Failed()) {", "failure.kind)) {"),
    ("OnePassMissingBracketOnlyBelowTheTop", "engine/OnePassEvaluator.cpp",
     "if (depth > 0 && scanner.MatchingClose(", "if (depth > 1 && scanner.MatchingClose("),
    ("OnePassMissingBracketOfTheInnermost", "engine/OnePassEvaluator.cpp",
     "        if (depth++ == 0) {\n            outermost = open;",
     "        if (++depth != 0) {\n            outermost = open;"),
    ("OnePassStackNeverGrows", "engine/PendingStack.h",
     "if (static_cast<std::size_t>(m_limit - top) >= room) [[likely]] {", "if (true) {"),
    ("PlanOverwritesTheLastOfSeveralRecords", "engine/BracketPlan.h",
     "        if (children == 1) {\n            m_brackets.back() = bracket;",
     "        if (children >= 1) {\n            m_brackets.back() = bracket;"),
    ("PlanLosesItsRecordCount", "engine/BracketPlan.h",
     "            m_count = inner.firstChild + 1;", "            m_count = inner.firstChild;"),
    # The result text of a real, written trimmed in one step.
    ("TrimmedRealLosesItsLastDecimal", "engine/ResultText.cpp",
     "while (written > 1 && millionths % 10 == 0) {",
     "while (written > 0 && millionths % 10 == 0) {"),
    ("TrimmedRealKeepsAZeroTooMany", "engine/ResultText.cpp",
     "while (written > 1 && millionths % 10 == 0) {",
     "while (written > 2 && millionths % 10 == 0) {"),
    ("TrimmedZeroKeepsItsDecimals", "engine/ResultText.cpp",
     'out += trimmed ? "0.0" : "0.000000";', 'out += "0.000000";'),
    # The text of a real below 10^10 from its whole part and seven decimals.
    ("ShortRealIgnoresTheSeventeenDigitCarry", "engine/ResultText.cpp",
     "rest != 0 && Unsigned128{0} - rest <=", "false && Unsigned128{0} - rest <="),
    ("ShortRealCarryLimitOnePlaceOff", "engine/ResultText.cpp",
     "? 10 - DecimalDigits(whole)", "? 11 - DecimalDigits(whole)"),
    ("ShortRealBelowOneMiscountsItsZeros", "engine/ResultText.cpp",
     "17 - DecimalDigits(sevenDecimals)", "18 - DecimalDigits(sevenDecimals)"),
    ("ShortRealSeventhDecimalHalfRoundsDown", "engine/ResultText.cpp",
     "rounded % 10 >= 5 ? 1 : 0);", "rounded % 10 > 5 ? 1 : 0);"),
    ("ShortRealCarryLosesTheWholeDigit", "engine/ResultText.cpp",
     "        ++wholeText;\n        millionths = 0;", "        millionths = 0;"),
    ("ShortRealTrimTakesTheLastDecimal", "engine/ResultText.cpp",
     "while (end[-1] == '0' && end - 2 != point) {", "while (end[-1] == '0' && end - 1 != point) {"),
    ("DecimalDigitsGuessTakenAsIs", "engine/ResultText.cpp",
     "return guess + 1 - (guess > 0 && n < kPowersOfTen", "return guess + 1 - (false && n < kPowersOfTen"),
    ("TrimmedLargeRealKeepsItsZeros", "engine/ResultText.cpp",
     "    out.append(begin - 1, static_cast<std::size_t>(last - (begin - 1)));\n    if (trimmed) {",
     "    out.append(begin - 1, static_cast<std::size_t>(last - (begin - 1)));\n    if (false) {"),
]

TEST_TIMEOUT_SECONDS = 300


def source_files(root):
    listed = subprocess.run(
        ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True).stdout.decode().split("\0")
    return [path for path in listed if path and os.path.isfile(os.path.join(root, path))]


def copy_tree(root, target):
    for path in source_files(root):
        destination = os.path.join(target, path)
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        # A fresh time on every file, so that a kept build never takes an object built from a
        # changed file for one built from this copy.
        shutil.copy(os.path.join(root, path), destination)


def build(source, build_dir, jobs):
    result = subprocess.run(["cmake", "--build", build_dir, "--target", "engine_tests", "-j",
                             str(jobs)], capture_output=True, text=True)
    return result.returncode == 0, result.stdout + result.stderr


def tests_pass(build_dir):
    try:
        result = subprocess.run([os.path.join(build_dir, "bin", "engine_tests"),
                                 "--gtest_brief=1"], capture_output=True, text=True,
                                timeout=TEST_TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return False, "timed out"
    if result.returncode == 0:
        return True, ""
    failed = [line for line in result.stdout.splitlines() if line.startswith("[  FAILED  ]")]
    if failed:
        return False, failed[0].removeprefix("[  FAILED  ] ").split(",")[0]
    return False, "ended with status %d" % result.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep", help="scratch folder to use and keep")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("names", nargs="*", help="only these changes")
    arguments = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    known = {name for name, *_ in MUTATIONS}
    unknown = [name for name in arguments.names if name not in known]
    if unknown:
        sys.exit("no such change: " + ", ".join(unknown))
    chosen = [m for m in MUTATIONS if not arguments.names or m[0] in arguments.names]

    scratch = arguments.keep or tempfile.mkdtemp(prefix="quorvel-mutate-")
    source = os.path.join(scratch, "src")
    build_dir = os.path.join(scratch, "build")
    try:
        shutil.rmtree(source, ignore_errors=True)
        copy_tree(root, source)
        # Optimised a little, so the random tests run quickly, and without debug information,
        # so each change builds quickly.
        subprocess.run(["cmake", "-S", source, "-B", build_dir, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_FLAGS_DEBUG=-O1",
                        "-DQUORVEL_GUI=OFF", "-DQUORVEL_BENCH=OFF"],
                       check=True, capture_output=True)
        built, log = build(source, build_dir, arguments.jobs)
        if not built:
            print(log)
            sys.exit("engine_tests does not build as the code stands")
        passed, why = tests_pass(build_dir)
        if not passed:
            sys.exit("engine_tests fails as the code stands: " + why)

        survived, broken = [], []
        for name, path, before, after in chosen:
            started = time.monotonic()
            file_path = os.path.join(source, path)
            with open(file_path, encoding="utf-8") as stream:
                original = stream.read()
            if original.count(before) != 1:
                broken.append(name)
                print("%-40s STALE: its text is not once in %s" % (name, path), flush=True)
                continue
            with open(file_path, "w", encoding="utf-8") as stream:
                stream.write(original.replace(before, after))
            try:
                built, log = build(source, build_dir, arguments.jobs)
                if not built:
                    broken.append(name)
                    outcome = "DOES NOT BUILD"
                else:
                    passed, why = tests_pass(build_dir)
                    if passed:
                        survived.append(name)
                        outcome = "SURVIVED"
                    else:
                        outcome = "caught: " + why
            finally:
                with open(file_path, "w", encoding="utf-8") as stream:
                    stream.write(original)
            print("%-40s %s (%.0f s)" % (name, outcome, time.monotonic() - started), flush=True)

        print("%d changes: %d caught, %d survived, %d stale or not building" % (
            len(chosen), len(chosen) - len(survived) - len(broken), len(survived), len(broken)))
        if survived or broken:
            sys.exit(1)
    finally:
        if not arguments.keep:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
