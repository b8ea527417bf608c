/*
 * Pairs short expressions with one exact outcome each, which may be an integer, a real, the bit
 * pattern of a real or an error text, and hands them to the EvaluateTest suite. The rows are
 * grouped by rule, from wrap-around through division, modulo, power, bitwise operators and shifts
 * to reals. Where a NaN is needed, kNaN is spliced into the expression, and the expected side is
 * then a bit pattern, because a NaN compares unequal even to itself and its sign would go unseen.
 * Rows whose outcome depends on the integer width carry a single width. Covering a further rule
 * takes only another row.
 */
#include "tests/engine/EvalCase.h"

#include <cmath>

namespace {

// Infinity minus infinity, the way a user reaches a NaN.
const std::string kNaN = "((10.0^200)*(10.0^200)-(10.0^200)*(10.0^200))";
// A quiet NaN with a clear sign bit: the exponent field is all ones and the top fraction bit is
// set. The subtraction in kNaN is expected to give kDefaultNaN, and a single minus in front turns
// that into this value, so the two differ in sign. This makes a NaN traceable through an
// operation: in "-" + kNaN + "-" + kNaN the left operand has this pattern and the right one the
// default, so finding this pattern in the result shows that the left one was passed on.
constexpr std::uint64_t kPositiveNaN = 0x7FF8000000000000;
// The double 1.0: sign 0, an exponent field of 0x3FF, which is the bias and so means 2^0, and a
// zero fraction. The power rows with a NaN or an infinite operand expect a real with exactly these
// bits. In 1^-NaN the base is an integer, yet the real exponent makes the answer a real one.
constexpr std::uint64_t kOneBits = 0x3FF0000000000000;

// Brackets in the texts matter, since ^ binds looser than + and *: without them 10.0^200*10.0^200
// would read 200*10.0 as the first exponent. Wrapped results keep the low bits: 3^40 is
// 12157665459056928801, which less 2^64 gives -6289078614652622815, while its low 32 bits give
// 689956897. Shift counts are reduced first: 1<<-1 shifts by 31 in 32 bits and reaches the sign
// bit, but by 255 in 64 bits, leaving 0. 9007199254740993 is 2^53+1, which no double holds, so its
// quotient by 1 stays exact only if it is never converted to a real.
const EvalCase kOperatorCases[] = {
    // Wrap-around.
    {"SumWraps32", "2147483647+1", Width::Bits32, Int(kMin32)},
    {"SumFits64", "2147483647+1", Width::Bits64, Int(2147483648)},
    {"DifferenceWraps32", "-2147483648-1", Width::Bits32, Int(2147483647)},
    {"ProductWraps32", "65536*65536", Width::Bits32, Int(0)},
    {"SumWraps64", "9223372036854775807+1", Width::Bits64, Int(kMin64)},
    {"ProductWraps64", "4294967296*4294967296", Width::Bits64, Int(0)},
    {"NegativeProductWraps64", "-9223372036854775807*3", Width::Bits64, Int(-9223372036854775805)},
    // Division: an integer only when the quotient of two integers is whole.
    {"MostNegativeOverMinusOne32", "-2147483648/-1", Width::Bits32, Int(kMin32)},
    {"MostNegativeOverMinusOne64", "-9223372036854775808/-1", Width::Bits64, Int(kMin64)},
    {"WholeQuotient", "6/3", Width::Both, Int(2)},
    {"HalfQuotient", "7/2", Width::Both, Real(3.5)},
    {"NegativeHalfQuotient", "-7/2", Width::Both, Real(-3.5)},
    {"ThirdQuotient", "1/3", Width::Both, Real(1.0 / 3.0)},
    {"ZeroOverNegative", "0/-5", Width::Both, Int(0)},
    {"RealDividendStaysReal", "6.0/3", Width::Both, Real(2.0)},
    {"RealDivisorStaysReal", "6/3.0", Width::Both, Real(2.0)},
    {"ExactQuotientBeyondDoublePrecision", "9007199254740993/1", Width::Bits64,
     Int(9007199254740993)},
    {"LargestIntegerOverOne", "9223372036854775807/1", Width::Bits64, Int(9223372036854775807)},
    {"ExactLargeQuotient", "9223372036854775806/2", Width::Bits64, Int(4611686018427387903)},
    {"InexactLargeQuotientIsReal", "9007199254740993/2", Width::Bits64, Real(4503599627370496.0)},
    {"DivideByZero", "5/0", Width::Both, Error("Divide By Zero Error")},
    {"DivideByRealZero", "5/0.0", Width::Both, Error("Divide By Zero Error")},
    {"DivideByNegativeZero", "5/-0.0", Width::Both, Error("Divide By Zero Error")},
    {"DivideRealByZero", "0.0/0", Width::Both, Error("Divide By Zero Error")},
    {"DivideByNaNIsNoError", "1/" + kNaN, Width::Both, RealBits(kDefaultNaN)},
    // Modulo: the remainder of truncating division.
    {"Modulo", "7%3", Width::Both, Int(1)},
    {"ModuloNegativeLeft", "-7%3", Width::Both, Int(-1)},
    {"ModuloNegativeRight", "7%-3", Width::Both, Int(1)},
    {"ModuloReal", "7.5%2", Width::Both, Real(1.5)},
    {"ModuloNegativeReal", "-7.5%2", Width::Both, Real(-1.5)},
    {"MostNegativeModuloMinusOne32", "-2147483648%-1", Width::Bits32, Int(0)},
    {"MostNegativeModuloMinusOne64", "-9223372036854775808%-1", Width::Bits64, Int(0)},
    {"ModuloByZero", "5%0", Width::Both, Error("Modulo By Zero Error ")},
    {"ModuloByRealZero", "5%0.0", Width::Both, Error("Modulo By Zero Error ")},
    {"ModuloOfInfinityIsNaN", "(10.0^400)%2", Width::Both, RealBits(kDefaultNaN)},
    // Power.
    {"Power", "2^10", Width::Both, Int(1024)},
    {"PowerWraps32", "2^31", Width::Bits32, Int(kMin32)},
    {"PowerWraps64", "2^63", Width::Bits64, Int(kMin64)},
    {"PowerWrapsLikeRepeatedProducts32", "3^40", Width::Bits32, Int(689956897)},
    {"PowerWrapsLikeRepeatedProducts64", "3^40", Width::Bits64, Int(-6289078614652622815)},
    {"HugeExponentFinishes", "3^9223372036854775807", Width::Bits64, Int(-6148914691236517205)},
    {"RealExponent", "2^0.5", Width::Both, Real(std::sqrt(2.0))},
    {"NegativeExponentTruncates", "2^-1", Width::Both, Int(0)},
    {"RealBaseNegativeExponent", "2.0^-1", Width::Both, Real(0.5)},
    {"ZeroToTheZero", "0^0", Width::Both, Int(1)},
    {"ZeroToNegative32", "0^-1", Width::Bits32, Int(kMin32)},
    {"ZeroToNegative64", "0^-1", Width::Bits64, Int(kMin64)},
    {"MinusOneToOddNegative", "(-1)^-3", Width::Both, Int(-1)},
    {"MinusOneToEvenNegative", "(-1)^-2", Width::Both, Int(1)},
    {"MinusOneToLargeOddNegative", "(-1)^-9223372036854775807", Width::Bits64, Int(-1)},
    {"OneToNegative", "1^-5", Width::Both, Int(1)},
    {"NegativeBaseToNegative", "(-2)^-1", Width::Both, Int(0)},
    {"RealPowerOverflows", "10.0^400", Width::Both, Real(HUGE_VAL)},
    {"NegativeBaseFractionalExponent", "(-8.0)^(1/3)", Width::Both, RealBits(kDefaultNaN)},
    // Bitwise operators turn reals into integers.
    {"And", "5&3", Width::Both, Int(1)},
    {"Or", "5|3", Width::Both, Int(7)},
    {"ExclusiveOr", "5 xor 3", Width::Both, Int(6)},
    {"AndOfReal", "5.9&7", Width::Both, Int(5)},
    {"OrOfNegativeReal", "-5.9|0", Width::Both, Int(-5)},
    {"ComplementOfReal", "~1.9", Width::Both, Int(-2)},
    {"ComplementOfMinusOne", "~-1", Width::Both, Int(0)},
    {"XorOfReals", "2.5 xor 3.5", Width::Both, Int(1)},
    // ToInteger: truncation first, then the range.
    {"TruncatesBelowLimit32", "2147483647.5|0", Width::Bits32, Int(2147483647)},
    {"LimitIsOutOfRange32", "2147483648.0|0", Width::Bits32, Int(kMin32)},
    {"TruncatesToMostNegative32", "-2147483648.9|0", Width::Bits32, Int(kMin32)},
    {"BelowRange32", "-2147483649.0|0", Width::Bits32, Int(kMin32)},
    {"LargestDoubleBelowLimit64", "9223372036854774784.0|0", Width::Bits64,
     Int(9223372036854774784)},
    {"LimitIsOutOfRange64", "9223372036854775808.0|0", Width::Bits64, Int(kMin64)},
    {"InfinityToInteger", "(10.0^400)|0", Width::Bits64, Int(kMin64)},
    {"NaNToInteger", kNaN + "|0", Width::Bits32, Int(kMin32)},
    // Shifts.
    {"ArithmeticRightShift", "-8>>1", Width::Both, Int(-4)},
    {"LeftShiftOfNegative", "-1<<1", Width::Both, Int(-2)},
    {"CountModulo32", "1<<32", Width::Bits32, Int(1)},
    {"NegativeCount32", "1<<-1", Width::Bits32, Int(kMin32)},
    {"SignFillsFromLeft32", "-2147483648>>31", Width::Bits32, Int(-1)},
    {"Shift32Places64", "1<<32", Width::Bits64, Int(4294967296)},
    {"Shift64PlacesIsZero", "1<<64", Width::Bits64, Int(0)},
    {"NegativeCountIs255Places", "1<<-1", Width::Bits64, Int(0)},
    {"CountLowEightBits", "1<<256", Width::Bits64, Int(1)},
    {"FarRightShiftOfNegative", "-1>>100", Width::Bits64, Int(-1)},
    {"FarRightShiftOfPositive", "5>>64", Width::Bits64, Int(0)},
    {"ShiftIntoSignBit64", "1<<63", Width::Bits64, Int(kMin64)},
    {"ShiftOfReals", "2.9<<1.9", Width::Both, Int(4)},
    // Reals.
    {"NegativeZero", "-0.0", Width::Both, Real(-0.0)},
    {"ZeroMinusZeroIsPositive", "0-0.0", Width::Both, Real(0.0)},
    {"MixedSum", "1+0.5", Width::Both, Real(1.5)},
    {"LargeIntegerMeetsReal", "9007199254740993+0.0", Width::Bits64, Real(9007199254740992.0)},
    {"InfinityMinusInfinityIsDefaultNaN", kNaN, Width::Both, RealBits(kDefaultNaN)},
    {"ZeroTimesInfinityIsDefaultNaN", "0.0*(10.0^400)", Width::Both, RealBits(kDefaultNaN)},
    {"MinusFlipsTheSignOfNaN", "-" + kNaN, Width::Both, RealBits(kPositiveNaN)},
    {"NaNOperandPassesOnTheLeft", "-" + kNaN + "+1", Width::Both, RealBits(kPositiveNaN)},
    {"NaNOperandPassesOnTheRight", "1*-" + kNaN, Width::Both, RealBits(kPositiveNaN)},
    {"LeftNaNWinsOverRightNaN", "-" + kNaN + "-" + kNaN, Width::Both, RealBits(kPositiveNaN)},
    // The power keeps the standard pow's answers for NaN operands: x^0, x^-0.0 and 1^y are 1.
    {"NaNToThePowerZeroIsOne", "((10.0^400)-(10.0^400))^0", Width::Both, RealBits(kOneBits)},
    {"SignedNaNToThePowerZeroIsOne", "(-" + kNaN + ")^0", Width::Both, RealBits(kOneBits)},
    {"NaNToThePowerRealZeroIsOne", kNaN + "^0.0", Width::Both, RealBits(kOneBits)},
    {"NaNToThePowerNegativeZeroIsOne", kNaN + "^-0.0", Width::Both, RealBits(kOneBits)},
    {"OneToThePowerNaNIsOne", "1.0^((10.0^400)-(10.0^400))", Width::Both, RealBits(kOneBits)},
    {"IntegerOneToThePowerNaNIsRealOne", "1^-" + kNaN, Width::Both, RealBits(kOneBits)},
    {"NaNToThePowerOnePasses", "(-" + kNaN + ")^1", Width::Both, RealBits(kPositiveNaN)},
    {"NaNExponentPasses", "2^-" + kNaN, Width::Both, RealBits(kPositiveNaN)},
    {"NaNExponentOfMinusOnePasses", "(-1)^-" + kNaN, Width::Both, RealBits(kPositiveNaN)},
    {"LeftNaNWinsInThePower", "(-" + kNaN + ")^" + kNaN, Width::Both, RealBits(kPositiveNaN)},
    {"NegativeOneToThePowerInfinityIsOne", "(-1)^(10.0^400)", Width::Both, RealBits(kOneBits)},
    {"NegativeRealUnderflowKeepsSign", "-1/(10.0^400)", Width::Both, Real(-0.0)},
};

// ValuesIn takes the whole array, so the number of rows is written nowhere and a new one is picked
// up by itself. GoogleTest wants parameter names that are unique within the suite and made of
// letters, digits and underscores. That is why a rule tested at two widths has them in its names,
// as in MostNegativeOverMinusOne32 and MostNegativeOverMinusOne64.
INSTANTIATE_TEST_SUITE_P(Operators, EvaluateTest, ::testing::ValuesIn(kOperatorCases), CaseName);

} // namespace
