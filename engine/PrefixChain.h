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
            m_negateOperand = !m_negateOperand;
        } else if (op == '~') {
            // The minus signs seen since the last '~' and this '~' now act on integers:
            // x -> -(~x) = x + 1 for an odd number of them, x -> ~x = -x - 1 for an even one.
            const T inner = m_negateOperand ? T{1} : T{-1};
            m_offset = calc::Add(m_offset, m_flip ? calc::Negate(inner) : inner);
            m_flip = m_flip != !m_negateOperand;
            m_negateOperand = false;
            m_complemented = true;
        }
    }

    void ApplyTo(CalcValue<T>& value) const {
        if (!m_complemented) {
            if (m_negateOperand) {
                Negate(value);
            }
            return;
        }
        T operand = 0;
        if (value.IsReal()) {
            operand = ToInteger<T>(m_negateOperand ? calc::FlipSign(value.dValue) : value.dValue);
        } else {
            operand = m_negateOperand ? calc::Negate(value.nValue) : value.nValue;
        }
        value.SetInteger(calc::Add(m_flip ? calc::Negate(operand) : operand, m_offset));
    }

    static void Negate(CalcValue<T>& value) {
        if (value.IsReal()) {
            value.dValue = calc::FlipSign(value.dValue);
        } else {
            value.nValue = calc::Negate(value.nValue);
        }
    }

private:
    bool m_negateOperand = false; // odd number of '-' right of the last '~'
    bool m_complemented = false;  // a '~' was seen
    bool m_flip = false;          // the integer map negates ...
    T m_offset = 0;               // ... and then adds this
};
