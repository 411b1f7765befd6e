#pragma once

// A value the program works out (deduced from a file, or prepared by the caller)
// beside one the user sets, and which of the two is in force. While the custom
// value "follows", every deduction overwrites it too, so that ticking Customize
// starts from the deduced value; once a custom value is fixed (by an options file or
// a remembered choice) it stays as it is.
template <typename T>
class TCmnAutomaticOrCustom
{
public:
    const T& Current() const { return fAutomatic ? automatic : custom; }
    T& Current() { return fAutomatic ? automatic : custom; }

    // A deduced value: always the automatic one, the custom one while it follows.
    void SetDeduced(const T& value)
    {
        automatic = value;
        if (fCustomFollows)
            custom = value;
    }
    // A custom value that stays: it is in force and no deduction replaces it.
    void FixCustom(const T& value)
    {
        custom = value;
        fAutomatic = false;
        fCustomFollows = false;
    }

    bool operator==(const TCmnAutomaticOrCustom& other) const
    {
        return fAutomatic == other.fAutomatic && fCustomFollows == other.fCustomFollows &&
               automatic == other.automatic && custom == other.custom;
    }
    bool operator!=(const TCmnAutomaticOrCustom& other) const { return !(*this == other); }

    bool fAutomatic = true;
    bool fCustomFollows = true;
    T automatic = T();
    T custom = T();
};
