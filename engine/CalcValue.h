#pragma once

// The type tags equal the scanner's token codes of the two literal kinds.
inline constexpr int VALUE_NONE = -1, VALUE_INTEGER = 256, VALUE_REAL = 257;

// One calculation value: an integer of the evaluator's width or a double. A fresh value holds
// VALUE_NONE and an unset payload; writers always set the tag and the matching member together.
template <typename T> struct CalcValue {
    int type = VALUE_NONE;
    union {
        T nValue;
        double dValue;
    };

    void SetInteger(T value) {
        type = VALUE_INTEGER;
        nValue = value;
    }
    void SetReal(double value) {
        type = VALUE_REAL;
        dValue = value;
    }
    bool IsInteger() const { return type == VALUE_INTEGER; }
    bool IsReal() const { return type == VALUE_REAL; }
};
