#pragma once
#include "sped/EFDBlocos.h"
#include "sped/Formatos.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <cstring>
#include <type_traits>
#include <vector>

namespace qelt::sped {

// What the layout branches of a line depend on: register 0000 and the block's period.
struct TContextoEFD {
    TVizeVersaoLeiauteSPEDFiscal COD_VER = vlVersao100;
    QString UF;
    TVizeIndPerfil IND_PERFIL = pfPerfilA;
    QDate DT_INI;
    QDate DT_FIN;
};

// When a field (or a register's list) is written; every bound that is set must hold.
struct TCondicao {
    TVizeVersaoLeiauteSPEDFiscal deVersao = vlVersao100;
    TVizeVersaoLeiauteSPEDFiscal ateVersao = vlVersao118;
    QDate iniDesde;  // DT_INI on or after
    QDate iniAntes;  // DT_INI before
    QDate fimDepois; // DT_FIN after
    QDate fimAte;    // DT_FIN on or before
    int perfil = -1; // IND_PERFIL, when set
    bool Vale(const TContextoEFD& c) const {
        if (c.COD_VER < deVersao || c.COD_VER > ateVersao) return false;
        if (perfil >= 0 && c.IND_PERFIL != perfil) return false;
        if (iniDesde.isValid() && c.DT_INI < iniDesde) return false;
        if (iniAntes.isValid() && !(c.DT_INI < iniAntes)) return false;
        if (fimDepois.isValid() && !(c.DT_FIN > fimDepois)) return false;
        if (fimAte.isValid() && c.DT_FIN > fimAte) return false;
        return true;
    }
};

inline TCondicao DesdeVersao(TVizeVersaoLeiauteSPEDFiscal v) {
    TCondicao c;
    c.deVersao = v;
    return c;
}
inline TCondicao AteVersao(TVizeVersaoLeiauteSPEDFiscal v) {
    TCondicao c;
    c.ateVersao = v;
    return c;
}
inline TCondicao DesdeInicio(QDate d) {
    TCondicao c;
    c.iniDesde = d;
    return c;
}
inline TCondicao AntesInicio(QDate d) {
    TCondicao c;
    c.iniAntes = d;
    return c;
}

// The field kinds of the layouts: each is one field of the line writer (TLinhaTXT).
enum class TTipoCampo {
    Texto,     // L(v, n)
    TextoNulo, // L(v, n, true)
    Inteiro,   // L(int, n)
    IntNulo,   // L(int, n, true)
    Numero,    // L(double, n, d, false, '0', mascara)
    NumNulo,   // L(double, n, d, true, '0', mascara)
    Decimal,   // D(v, d)
    DecNulo,   // D(v, d, true)
    Variante,  // VD(v, d)
    VarNum,    // VL(v, n, d)
    Data,      // L(date)
    // An amount held as a Variant but written by the number field of the writing block, so
    // its current mask applies: unassigned counts as zero, a null gives an empty field,
    // a value that is no number raises the variant message.
    NumVariante, // L(double, 0, d, vazio) / VL(v, 0, d)
    DecVariante  // D(double, d, vazio) / VD(v, d)
};

struct TCampoLeiaute;

// A routine of the layout file (a code table, a test of the register) kept without its
// type; the reader of the field's register type turns it back into that type to call it.
using TRotinaEFD = void (*)();

// The reader of a field: a plain function per register type and kind of value, which
// finds the value through what the field keeps (TCampoLeiaute::membro, rotina).
// A text reader may build its text in `guarda` and return a view of it.
union TLeitorEFD {
    QStringView (*texto)(const void* r, const TCampoLeiaute& c, const TContextoEFD& ctx, QString& guarda);
    qint64 (*inteiro)(const void* r, const TCampoLeiaute& c);
    double (*numero)(const void* r, const TCampoLeiaute& c);
    const QDate& (*data)(const void* r, const TCampoLeiaute& c);
    const QVariant& (*variante)(const void* r, const TCampoLeiaute& c);
};

// One field of a register's line, the same for every register type (so its writer is
// compiled once): its layout name, kind, how its value is read and when it is written.
// Plain data throughout, so a layout's table is copied without constructors or destructors.
struct TCampoLeiaute {
    const char* nome = nullptr;
    TTipoCampo tipo = TTipoCampo::Texto;
    TLeitorEFD leitor{}; // the member of tipo's kind
    // The register's data member, as the bytes of its member pointer (copied back into a
    // pointer of the register's class before use, so no offset is ever computed).
    unsigned char membro[sizeof(int TContextoEFD::*)] = {};
    TRotinaEFD rotina = nullptr; // the routine that computes the value
    int tamanho = 0;
    int decimais = 2;
    const char* mascara = nullptr;
    int decimaisMascara = -1; // of a mask of the form "#0.00", else -1
    TCondicao quando;
    // An amount written empty when 0 for this register (a cancelled document, say).
    TRotinaEFD nuloSe = nullptr;
    bool (*testaNulo)(const void* r, TRotinaEFD nuloSe) = nullptr;

    bool Nulo(const void* r) const { return nuloSe && testaNulo(r, nuloSe); }
};

// The typed front of a field: the builders below give one only for a member or routine of
// T, and a layout of T takes only these.
template <class T> struct TCampoEFD : TCampoLeiaute {
    TCampoEFD() = default;
    explicit TCampoEFD(const TCampoLeiaute& c) : TCampoLeiaute(c) {}

    TCampoEFD Tam(int n) const {
        TCampoEFD c = *this;
        c.tamanho = n;
        return c;
    }
    TCampoEFD Se(const TCondicao& cond) const {
        TCampoEFD c = *this;
        c.quando = cond;
        return c;
    }
    TCampoEFD VazioSe(bool (*f)(const T&)) const;
};

// A register's code and its fields in written order.
template <class T> struct TLayoutEFD {
    QString registro;
    std::vector<TCampoEFD<T>> campos;

    QStringList Nomes(const TContextoEFD& ctx) const {
        QStringList n;
        for (const TCampoLeiaute& c : campos)
            if (c.quando.Vale(ctx)) n << QString::fromLatin1(c.nome);
        return n;
    }
};

// The readers, one instantiation per register type (and member type), not per field.
namespace leitura {

template <class T, class V> V T::*Membro(const TCampoLeiaute& c) {
    V T::*m;
    std::memcpy(&m, c.membro, sizeof m);
    return m;
}
template <class T, class V> void GuardaMembro(TCampoLeiaute& c, V T::*m) {
    static_assert(sizeof m == sizeof c.membro);
    std::memcpy(c.membro, &m, sizeof m);
}
template <class F> F Rotina(TRotinaEFD f) {
    return reinterpret_cast<F>(f);
}
template <class T> const T& Registro(const void* r) {
    return *static_cast<const T*>(r);
}

template <class T> QStringView Texto(const void* r, const TCampoLeiaute& c, const TContextoEFD&, QString&) {
    return Registro<T>(r).*Membro<T, QString>(c);
}
template <class T>
QStringView TextoCalculado(const void* r, const TCampoLeiaute& c, const TContextoEFD& ctx, QString& guarda) {
    guarda = Rotina<QString (*)(const T&, const TContextoEFD&)>(c.rotina)(Registro<T>(r), ctx);
    return guarda;
}
template <class T, class E>
QStringView TextoDaRotina(const void* r, const TCampoLeiaute& c, const TContextoEFD&, QString& guarda) {
    guarda = Rotina<QString (*)(E)>(c.rotina)(Registro<T>(r).*Membro<T, E>(c));
    return guarda;
}
// An int member or an enumeration's ordinal.
template <class T, class E> qint64 Inteiro(const void* r, const TCampoLeiaute& c) {
    return static_cast<qint64>(Registro<T>(r).*Membro<T, E>(c));
}
template <class T> qint64 InteiroCalculado(const void* r, const TCampoLeiaute& c) {
    return Rotina<qint64 (*)(const T&)>(c.rotina)(Registro<T>(r));
}
template <class T> double Numero(const void* r, const TCampoLeiaute& c) {
    return Registro<T>(r).*Membro<T, double>(c);
}
template <class T> const QDate& Data(const void* r, const TCampoLeiaute& c) {
    return Registro<T>(r).*Membro<T, QDate>(c);
}
template <class T> const QVariant& Variante(const void* r, const TCampoLeiaute& c) {
    return Registro<T>(r).*Membro<T, QVariant>(c);
}
template <class T> bool TestaNulo(const void* r, TRotinaEFD f) {
    return Rotina<bool (*)(const T&)>(f)(Registro<T>(r));
}

} // namespace leitura

template <class T> TCampoEFD<T> TCampoEFD<T>::VazioSe(bool (*f)(const T&)) const {
    TCampoEFD c = *this;
    c.nuloSe = reinterpret_cast<TRotinaEFD>(f);
    c.testaNulo = &leitura::TestaNulo<T>;
    return c;
}

// The parts every builder sets (the mask, when given, is a literal kept by the field).
TCampoLeiaute CampoLeiaute(const char* nome, TTipoCampo tipo, int tamanho = 0, int decimais = 2,
                           const char* mascara = nullptr);

template <class T, class V>
TCampoEFD<T> CampoDeMembro(const char* n, TTipoCampo t, V T::*m, int tam = 0, int dec = 2,
                           const char* mascara = nullptr) {
    TCampoEFD<T> c(CampoLeiaute(n, t, tam, dec, mascara));
    leitura::GuardaMembro(c, m);
    if constexpr (std::is_same_v<V, QString>)
        c.leitor.texto = &leitura::Texto<T>;
    else if constexpr (std::is_same_v<V, double>)
        c.leitor.numero = &leitura::Numero<T>;
    else if constexpr (std::is_same_v<V, QDate>)
        c.leitor.data = &leitura::Data<T>;
    else if constexpr (std::is_same_v<V, QVariant>)
        c.leitor.variante = &leitura::Variante<T>;
    else
        c.leitor.inteiro = &leitura::Inteiro<T, V>;
    return c;
}

// A text or an integer computed from the register.
template <class T>
TCampoEFD<T> CodigoDe(const char* n, TTipoCampo t, QString (*f)(const T&, const TContextoEFD&), int tam) {
    TCampoEFD<T> c(CampoLeiaute(n, t, tam));
    c.leitor.texto = &leitura::TextoCalculado<T>;
    c.rotina = reinterpret_cast<TRotinaEFD>(f);
    return c;
}
template <class T> TCampoEFD<T> InteiroDe(const char* n, TTipoCampo t, qint64 (*f)(const T&), int tam) {
    TCampoEFD<T> c(CampoLeiaute(n, t, tam));
    c.leitor.inteiro = &leitura::InteiroCalculado<T>;
    c.rotina = reinterpret_cast<TRotinaEFD>(f);
    return c;
}

// Each register's written field names under a version and period, for checks of the rows.
using TNomesCampos = QList<QPair<QString, QStringList>>;
template <class... L> TNomesCampos NomesDosLeiautes(const TContextoEFD& ctx, const L&... leiautes) {
    TNomesCampos n;
    (n.append({leiautes.registro, leiautes.Nomes(ctx)}), ...);
    return n;
}

// Row builders, one per kind; the names are those of the layout fields.
template <class T> TCampoEFD<T> Txt(const char* n, QString T::*m, int tam = 0) {
    return CampoDeMembro<T>(n, TTipoCampo::Texto, m, tam);
}
template <class T> TCampoEFD<T> TxtNulo(const char* n, QString T::*m, int tam) {
    return CampoDeMembro<T>(n, TTipoCampo::TextoNulo, m, tam);
}
template <class T> TCampoEFD<T> Cod(const char* n, QString (*f)(const T&, const TContextoEFD&), int tam = 0) {
    return CodigoDe<T>(n, TTipoCampo::Texto, f, tam);
}
template <class T> TCampoEFD<T> Int(const char* n, int T::*m, int tam = 0) {
    return CampoDeMembro<T>(n, TTipoCampo::Inteiro, m, tam);
}
template <class T> TCampoEFD<T> IntNulo(const char* n, int T::*m, int tam = 0) {
    return CampoDeMembro<T>(n, TTipoCampo::IntNulo, m, tam);
}
// An enumeration written as its ordinal.
template <class T, class E> TCampoEFD<T> Ord(const char* n, E T::*m) {
    return CampoDeMembro<T>(n, TTipoCampo::Inteiro, m);
}
// An integer code computed from the register (a table of the writer).
template <class T> TCampoEFD<T> IntDe(const char* n, qint64 (*f)(const T&), int tam = 0) {
    return InteiroDe<T>(n, TTipoCampo::Inteiro, f, tam);
}
// The same, an empty field for 0.
template <class T> TCampoEFD<T> IntDeNulo(const char* n, qint64 (*f)(const T&), int tam = 0) {
    return InteiroDe<T>(n, TTipoCampo::IntNulo, f, tam);
}
template <class T> TCampoEFD<T> Num(const char* n, double T::*m, int dec = 2, int tam = 0) {
    return CampoDeMembro<T>(n, TTipoCampo::Numero, m, tam, dec);
}
template <class T> TCampoEFD<T> NumNulo(const char* n, double T::*m, int dec = 2, int tam = 0) {
    return CampoDeMembro<T>(n, TTipoCampo::NumNulo, m, tam, dec);
}
template <class T>
TCampoEFD<T> NumMasc(const char* n, double T::*m, int dec, const char* mascara, bool nulo) {
    return CampoDeMembro<T>(n, nulo ? TTipoCampo::NumNulo : TTipoCampo::Numero, m, 0, dec, mascara);
}
template <class T> TCampoEFD<T> Dec(const char* n, double T::*m, int dec) {
    return CampoDeMembro<T>(n, TTipoCampo::Decimal, m, 0, dec);
}
template <class T> TCampoEFD<T> DecNulo(const char* n, double T::*m, int dec) {
    return CampoDeMembro<T>(n, TTipoCampo::DecNulo, m, 0, dec);
}
template <class T> TCampoEFD<T> Var(const char* n, QVariant T::*m, int dec) {
    return CampoDeMembro<T>(n, TTipoCampo::Variante, m, 0, dec);
}
template <class T> TCampoEFD<T> VarNum(const char* n, QVariant T::*m, int dec, int tam = 0) {
    return CampoDeMembro<T>(n, TTipoCampo::VarNum, m, tam, dec);
}
template <class T> TCampoEFD<T> Dat(const char* n, QDate T::*m) {
    return CampoDeMembro<T>(n, TTipoCampo::Data, m);
}

} // namespace qelt::sped
