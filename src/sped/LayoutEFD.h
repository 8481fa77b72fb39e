#pragma once
#include "sped/EFDBlocos.h"
#include "sped/Formatos.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <variant>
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

// The field kinds of the layouts: each is one call of the text writer's fills.
enum class TTipoCampo {
    Texto,     // LFill(v, n)
    TextoNulo, // LFill(v, n, true)
    Inteiro,   // LFill(int, n)
    IntNulo,   // LFill(int, n, true)
    Numero,    // LFill(double, n, d, false, '0', mascara)
    NumNulo,   // LFill(double, n, d, true, '0', mascara)
    Decimal,   // DFill(v, d)
    DecNulo,   // DFill(v, d, true)
    Variante,  // VDFill(v, d)
    VarNum,    // VLFill(v, n, d)
    Data       // LFill(date)
};

template <class T> using TCodigoEFD = std::function<QString(const T&, const TContextoEFD&)>;
template <class T> using TOrdinalEFD = std::function<qint64(const T&)>;

// One field of a register's line: its layout name, kind, value and when it is written.
template <class T> struct TCampoEFD {
    const char* nome = nullptr;
    TTipoCampo tipo = TTipoCampo::Texto;
    std::variant<QString T::*, double T::*, int T::*, QDate T::*, QVariant T::*, TCodigoEFD<T>,
                 TOrdinalEFD<T>>
        valor;
    int tamanho = 0;
    int decimais = 2;
    QString mascara;
    int decimaisMascara = -1; // of a mask of the form "#0.00", else -1
    TCondicao quando;
    // An amount written empty when 0 for this register (a cancelled document, say).
    bool (*nuloSe)(const T&) = nullptr;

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
    TCampoEFD VazioSe(bool (*f)(const T&)) const {
        TCampoEFD c = *this;
        c.nuloSe = f;
        return c;
    }
};

// A register's code and its fields in written order.
template <class T> struct TLayoutEFD {
    QString registro;
    std::vector<TCampoEFD<T>> campos;

    QStringList Nomes(const TContextoEFD& ctx) const {
        QStringList n;
        for (const auto& c : campos)
            if (c.quando.Vale(ctx)) n << QString::fromLatin1(c.nome);
        return n;
    }
};

template <class T, class V>
TCampoEFD<T> CampoDe(const char* n, TTipoCampo t, V v, int tam = 0, int dec = 2,
                     const char* mascara = nullptr) {
    TCampoEFD<T> c;
    c.nome = n;
    c.tipo = t;
    c.valor = std::move(v);
    c.tamanho = tam;
    c.decimais = dec;
    if (mascara) {
        c.mascara = QString::fromLatin1(mascara);
        c.decimaisMascara = DecimaisMascaraSimples(c.mascara);
    }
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
    return CampoDe<T>(n, TTipoCampo::Texto, m, tam);
}
template <class T> TCampoEFD<T> TxtNulo(const char* n, QString T::*m, int tam) {
    return CampoDe<T>(n, TTipoCampo::TextoNulo, m, tam);
}
template <class T> TCampoEFD<T> Cod(const char* n, TCodigoEFD<T> f, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::Texto, std::move(f), tam);
}
template <class T> TCampoEFD<T> Int(const char* n, int T::*m, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::Inteiro, m, tam);
}
template <class T> TCampoEFD<T> IntNulo(const char* n, int T::*m, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::IntNulo, m, tam);
}
// An enumeration written as its ordinal.
template <class T, class E> TCampoEFD<T> Ord(const char* n, E T::*m) {
    return CampoDe<T>(n, TTipoCampo::Inteiro,
                      TOrdinalEFD<T>([m](const T& r) { return static_cast<qint64>(r.*m); }));
}
// An integer code computed from the register (a table of the writer).
template <class T> TCampoEFD<T> IntDe(const char* n, TOrdinalEFD<T> f, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::Inteiro, std::move(f), tam);
}
template <class T> TCampoEFD<T> Num(const char* n, double T::*m, int dec = 2, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::Numero, m, tam, dec);
}
template <class T> TCampoEFD<T> NumNulo(const char* n, double T::*m, int dec = 2, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::NumNulo, m, tam, dec);
}
template <class T>
TCampoEFD<T> NumMasc(const char* n, double T::*m, int dec, const char* mascara, bool nulo) {
    return CampoDe<T>(n, nulo ? TTipoCampo::NumNulo : TTipoCampo::Numero, m, 0, dec, mascara);
}
template <class T> TCampoEFD<T> Dec(const char* n, double T::*m, int dec) {
    return CampoDe<T>(n, TTipoCampo::Decimal, m, 0, dec);
}
template <class T> TCampoEFD<T> DecNulo(const char* n, double T::*m, int dec) {
    return CampoDe<T>(n, TTipoCampo::DecNulo, m, 0, dec);
}
template <class T> TCampoEFD<T> Var(const char* n, QVariant T::*m, int dec) {
    return CampoDe<T>(n, TTipoCampo::Variante, m, 0, dec);
}
template <class T> TCampoEFD<T> VarNum(const char* n, QVariant T::*m, int dec, int tam = 0) {
    return CampoDe<T>(n, TTipoCampo::VarNum, m, tam, dec);
}
template <class T> TCampoEFD<T> Dat(const char* n, QDate T::*m) {
    return CampoDe<T>(n, TTipoCampo::Data, m);
}

} // namespace qelt::sped
