#pragma once
#include "sped/BlocoEFD.h"
#include "sped/BlocoLeiaute.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QList>
#include <QPair>
#include <array>
#include <initializer_list>

namespace qelt::sped::contribuicoes {

class TBloco_0;

using sped::TCampoEFD;
using sped::TContadorEFD;
using sped::TContextoEFD;
using sped::TLayoutEFD;
using sped::TRegistroList;
using sped::TVizeSPED;

// Rows of the register layouts beyond the kinds of the shared builder (the fill of each
// is the text one, size 0 unless given).

// An enumeration converted inline: the code of each value in order (Tabela, an array of
// texts that lives as long as the program); outside the table, an empty field.
template <const auto& Tabela, class T, class E>
QStringView LeCodigoDaTabela(const void* r, const sped::TCampoLeiaute& c, const TContextoEFD&,
                             QString& guarda) {
    const auto i = static_cast<size_t>(sped::leitura::Registro<T>(r).*sped::leitura::Membro<T, E>(c));
    if (i < Tabela.size()) guarda = QString::fromLatin1(Tabela[i]);
    return guarda;
}
template <const auto& Tabela, class T, class E> TCampoEFD<T> Codigos(const char* nome, E T::*m, int tam = 0) {
    TCampoEFD<T> c(sped::CampoLeiaute(nome, sped::TTipoCampo::Texto, tam));
    sped::leitura::GuardaMembro(c, m);
    c.leitor.texto = &LeCodigoDaTabela<Tabela, T, E>;
    return c;
}
// An enumeration converted by one of the code routines.
template <class T, class E>
TCampoEFD<T> Rotina(const char* nome, E T::*m, QString (*rotina)(E), int tam = 0) {
    TCampoEFD<T> c(sped::CampoLeiaute(nome, sped::TTipoCampo::Texto, tam));
    sped::leitura::GuardaMembro(c, m);
    c.leitor.texto = &sped::leitura::TextoDaRotina<T, E>;
    c.rotina = reinterpret_cast<sped::TRotinaEFD>(rotina);
    return c;
}
// A text computed from the register, empty field when empty, filled to tam otherwise.
template <class T>
TCampoEFD<T> CodNulo(const char* nome, QString (*f)(const T&, const TContextoEFD&), int tam) {
    return sped::CodigoDe<T>(nome, sped::TTipoCampo::TextoNulo, f, tam);
}

// The 9900 entries of a block: register code and number of lines.
using TEntradas9900 = QList<QPair<QString, int>>;

// The starts of the parts of the file that depend on the period.
inline const QDate kInicio0035{2014, 3, 1};
inline const QDate kInicioBlocoI{2014, 1, 1};
inline const QDate kFimBlocoP{2025, 1, 1}; // block P and register 0145 only before

// What every block writer of the EFD Contribuições file shares: the period as the rows'
// context, and the writing of a list with its checks before each line and its children
// after it.
class TBlocoEPC : public sped::TBlocoLeiaute {
protected:
    void LeContexto() {
        TContextoEFD ctx;
        ctx.DT_INI = DT_INI;
        ctx.DT_FIN = DT_FIN;
        UsaContexto(ctx);
    }
    template <class T> void EscreveRegistro(const TLayoutEFD<T>& layout, const T& r, int& qtdLin) {
        MontaLinha(layout, r);
        GravaLinha();
        ++qtdLin;
    }
    template <class T, class Antes, class Depois>
    void EscreveCada(const TRegistroList<T>& lista, const TLayoutEFD<T>& layout, int& qtdLin, int& contador,
                     Antes antes, Depois depois) {
        for (T* r : lista) {
            antes(*r);
            EscreveRegistro(layout, *r, qtdLin);
            depois(*r);
        }
        contador += lista.Count();
    }
    template <class T>
    void EscreveCada(const TRegistroList<T>& lista, const TLayoutEFD<T>& layout, int& qtdLin, int& contador) {
        EscreveCada(
            lista, layout, qtdLin, contador, [](const T&) {}, [](const T&) {});
    }
    // The counters above 0, in the order given.
    template <class B>
    static TEntradas9900 EntradasDe(const B& bloco, std::initializer_list<TContadorEFD<B>> contadores) {
        TEntradas9900 e;
        for (const auto& c : contadores)
            if (bloco.*c.contador > 0) e.append({QString::fromLatin1(c.registro), bloco.*c.contador});
        return e;
    }
};

// A block after block 0 as the component drives it: its opening register with what hangs
// below, its 9900 entries and its closing register.
class TBlocoAposZero : public TBlocoEPC {
public:
    TBloco_0* Bloco_0 = nullptr;

    virtual QString Letra() const = 0;
    virtual TOpenBlocos& Abertura() const = 0;
    virtual int& QtdLin() const = 0;
    // X001 and, with data, everything below it.
    virtual void WriteAbertura() = 0;
    // X990, which counts itself.
    virtual void WriteFechamento() = 0;
    virtual TEntradas9900 Entradas() const { return {}; }
};

// An amount held as a Variant but written by the number operation (fixo: the
// fixed-decimal one) of the block that writes the line, so its current mask applies:
// unassigned counts as zero, a null gives an empty field as in every variant field, and a
// value that is no number raises the variant message. vazioSe: the "Nulo" flag of the
// register's line.
template <class T>
TCampoEFD<T> NumDeVariante(const char* nome, QVariant T::*m, int dec = 2, bool fixo = false,
                           bool (*vazioSe)(const T&) = nullptr) {
    TCampoEFD<T> c = sped::CampoDeMembro<T>(
        nome, fixo ? sped::TTipoCampo::DecVariante : sped::TTipoCampo::NumVariante, m, 0, dec);
    return vazioSe ? c.VazioSe(vazioSe) : c;
}

} // namespace qelt::sped::contribuicoes
