#pragma once

// Published values declared in one line each. A line declares the Q_PROPERTY, the read accessor GetX, the
// write accessor SetX and the member m_X. Every generated setter goes through pSetValue, so a change is
// compared, assigned and reported in one place, and writing the same value again reports nothing.
//
//     class TQDZone : public TQDBuildingPart
//     {
//         Q_OBJECT
//         KX_PROPERTY(qint32, iNumAppartments)
//         KX_PROPERTY_DEFAULT(TKXCurrency, nHeight, TKXCurrency(3.0))
//         KX_PROPERTY_SETTER(QString, aProfileID)      // the class defines SetaProfileID itself
//         KX_PROPERTY_READONLY(QString, aUnit)          // the class defines GetaUnit itself; never stored
//     public:
//         ...
//
// Each macro ends in a private section: write the declarations right after Q_OBJECT and open the next
// section with an access specifier. The class needs pSetValue (every TKXDBObject has it).
//
// moc expands these macros because it sees this header through the include path.

#define KX_PROPERTY_DEFAULT(Type, Name, Default)                                                            \
    Q_PROPERTY(Type Name READ Get##Name WRITE Set##Name)                                                    \
public:                                                                                                     \
    Type Get##Name() const { return m_##Name; }                                                             \
    void Set##Name(const Type &value) { this->pSetValue(m_##Name, value); }                                 \
                                                                                                            \
private:                                                                                                    \
    Type m_##Name = Default;

#define KX_PROPERTY(Type, Name) KX_PROPERTY_DEFAULT(Type, Name, Type{})

// The class writes its own Set<Name>(const Type &) because it must do more than store and report (say why
// beside it); the member and the read accessor are generated.
#define KX_PROPERTY_SETTER_DEFAULT(Type, Name, Default)                                                     \
    Q_PROPERTY(Type Name READ Get##Name WRITE Set##Name)                                                    \
public:                                                                                                     \
    Type Get##Name() const { return m_##Name; }                                                             \
    void Set##Name(const Type &value);                                                                      \
                                                                                                            \
private:                                                                                                    \
    Type m_##Name = Default;

#define KX_PROPERTY_SETTER(Type, Name) KX_PROPERTY_SETTER_DEFAULT(Type, Name, Type{})

// A value derived from others, published for reading (pages, reports, the property grid) and never stored:
// the class defines Type Get<Name>() const.
#define KX_PROPERTY_READONLY(Type, Name)                                                                    \
    Q_PROPERTY(Type Name READ Get##Name)                                                                    \
public:                                                                                                     \
    Type Get##Name() const;                                                                                 \
                                                                                                            \
private:
