#pragma once

#include "engine/CalcRules.h"
#include "engine/CalcValue.h"

// A run of prefix operators (+, -, ~) read before their operand and applied to it afterwards,
// innermost (rightmost) first, in constant memory however long the run is.
//
// The minus signs right of the last '~' act on the operand as it is (a real only changes sign);
// the last '~' turns it into an integer; everything left of it is integer arithmetic, where
// -x and ~x = -x - 1 are both of the form x -> s*x + c, so their composition is kept as one
// such map.
template <typename T> class PrefixChain {
public:
    // op is '+', '-' or '~', in the order of the text.
    void Add(int op) {
        if (op == '-') {
            m_bNegateOperand = !m_bNegateOperand;
        } else if (op == '~') {
            // The minus signs seen since the last '~' and this '~' now act on integers:
            // x -> -(~x) = x + 1 for an odd number of them, x -> ~x = -x - 1 for an even one.
            const T inner = m_bNegateOperand ? T{1} : T{-1};
            m_nOffset = calc::Add(m_nOffset, m_bFlip ? calc::Negate(inner) : inner);
            m_bFlip = m_bFlip != !m_bNegateOperand;
            m_bNegateOperand = false;
            m_bComplemented = true;
        }
    }

    void ApplyTo(CalcValue<T>& value) const {
        if (!m_bComplemented) {
            if (m_bNegateOperand) {
                Negate(value);
            }
            return;
        }
        T operand = 0;
        if (value.IsReal()) {
            operand = ToInteger<T>(m_bNegateOperand ? calc::FlipSign(value.dValue) : value.dValue);
        } else {
            operand = m_bNegateOperand ? calc::Negate(value.nValue) : value.nValue;
        }
        value.SetInteger(calc::Add(m_bFlip ? calc::Negate(operand) : operand, m_nOffset));
    }

    static void Negate(CalcValue<T>& value) {
        if (value.IsReal()) {
            value.dValue = calc::FlipSign(value.dValue);
        } else {
            value.nValue = calc::Negate(value.nValue);
        }
    }

private:
    bool m_bNegateOperand = false; // odd number of '-' right of the last '~'
    bool m_bComplemented = false;  // a '~' was seen
    bool m_bFlip = false;          // the integer map negates ...
    T m_nOffset = 0;               // ... and then adds this
};
