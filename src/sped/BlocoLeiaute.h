#pragma once
#include "sped/LayoutEFD.h"
#include "sped/RegistroList.h"

namespace qelt::sped {

// What the block writers of both SPED files share: the opening and closing lines and the
// one line builder that walks a register's layout rows.
class TBlocoLeiaute : public TVizeSPED {
protected:
    // The X001 line; the caller writes the children (only with data) and then counts
    // the opening line in QTD_LIN_X.
    void EscreveAbertura(const QString& registro, const TOpenBlocos& abertura) {
        Add(LFill(registro) + LFill(static_cast<int>(abertura.IND_MOV), 0));
    }
    // The X990 line, which counts itself first.
    void EscreveFechamento(const QString& registro, int& qtdLin) {
        ++qtdLin;
        Add(LFill(registro) + LFill(qtdLin, 0));
    }

    // What the rows depend on, and the current mask, read once at the start of each write.
    void UsaContexto(const TContextoEFD& ctx) {
        FCtx = ctx;
        FDecimaisCurMascara = DecimaisMascaraSimples(CurMascara);
    }
    const TContextoEFD& Contexto() const { return FCtx; }

    // The register's line in the builder, field by field as its rows say.
    template <class T> void MontaLinha(const TLayoutEFD<T>& layout, const T& r) {
        FLinha.Limpa(); // a field that raised mid-line leaves nothing behind
        FLinha.L(layout.registro);
        for (const TCampoEFD<T>& c : layout.campos)
            if (c.quando.Vale(FCtx)) Campo(c, r);
    }
    // Adds the built line (through its write event, when there is one).
    void GravaLinha(const TWriteRegistroEvent* onWrite = nullptr) {
        if (onWrite && *onWrite) {
            AddRegistro(FLinha.Texto(), *onWrite);
        } else {
            AddLinha(FLinha.Vista());
            FLinha.Limpa();
        }
    }

    // Writes a list: each register's line, then its children, each counted in qtdLin;
    // the list's size goes to its counter afterwards.
    template <class T, class Filhos>
    void EscreveLista(const TRegistroList<T>& lista, const TLayoutEFD<T>& layout, int& qtdLin, int& contador,
                      Filhos&& filhos, const TWriteRegistroEvent* onWrite = nullptr) {
        for (T* r : lista) {
            MontaLinha(layout, *r);
            GravaLinha(onWrite);
            filhos(*r);
            ++qtdLin;
        }
        contador += lista.Count();
    }
    template <class T>
    void EscreveLista(const TRegistroList<T>& lista, const TLayoutEFD<T>& layout, int& qtdLin,
                      int& contador) {
        EscreveLista(lista, layout, qtdLin, contador, [](const T&) {});
    }

private:
    template <class T> void Campo(const TCampoEFD<T>& c, const T& r) {
        const auto& v = c.valor;
        switch (c.tipo) {
        case TTipoCampo::Texto:
        case TTipoCampo::TextoNulo: {
            const bool nulo = c.tipo == TTipoCampo::TextoNulo;
            if (const auto* m = std::get_if<QString T::*>(&v))
                FLinha.L(r.**m, c.tamanho, nulo);
            else
                FLinha.L(std::get<TCodigoEFD<T>>(v)(r, FCtx), c.tamanho, nulo);
            return;
        }
        case TTipoCampo::Inteiro:
        case TTipoCampo::IntNulo: {
            const bool nulo = c.tipo == TTipoCampo::IntNulo;
            if (const auto* m = std::get_if<int T::*>(&v))
                FLinha.L(r.**m, c.tamanho, nulo);
            else
                FLinha.L(std::get<TOrdinalEFD<T>>(v)(r), c.tamanho, nulo);
            return;
        }
        case TTipoCampo::Numero:
        case TTipoCampo::NumNulo: {
            const double valor = r.*std::get<double T::*>(v);
            const bool nulo = c.tipo == TTipoCampo::NumNulo || (c.nuloSe && c.nuloSe(r));
            const int decimais = c.mascara.isEmpty() ? FDecimaisCurMascara : c.decimaisMascara;
            if (nulo && valor == 0) {
                FLinha.L(QStringView(), 0, true);
            } else if (decimais >= 0 && decimais <= 20) {
                // the common masks, written in place: the same text as the general formatter
                char16_t texto[48];
                FLinha.L(
                    QStringView(texto, FormatarMascaraSimples(texto, ParaQuatroDecimais(valor), decimais)));
            } else {
                FLinha.Campo(LFill(valor, c.tamanho, c.decimais, nulo, QLatin1Char('0'), c.mascara));
            }
            return;
        }
        case TTipoCampo::Decimal:
        case TTipoCampo::DecNulo:
            FLinha.Campo(DFill(r.*std::get<double T::*>(v), c.decimais, c.tipo == TTipoCampo::DecNulo));
            return;
        case TTipoCampo::Variante:
            FLinha.Campo(VDFill(r.*std::get<QVariant T::*>(v), c.decimais));
            return;
        case TTipoCampo::VarNum:
            FLinha.Campo(VLFill(r.*std::get<QVariant T::*>(v), c.tamanho, c.decimais));
            return;
        case TTipoCampo::Data: {
            // ddmmyyyy, empty for no date
            const QDate& d = r.*std::get<QDate T::*>(v);
            if (d.isNull()) {
                FLinha.L(QStringView(), 0, true);
                return;
            }
            int dia = 0, mes = 0, ano = 0;
            d.getDate(&ano, &mes, &dia);
            const char16_t texto[8] = {char16_t(u'0' + dia / 10),        char16_t(u'0' + dia % 10),
                                       char16_t(u'0' + mes / 10),        char16_t(u'0' + mes % 10),
                                       char16_t(u'0' + ano / 1000 % 10), char16_t(u'0' + ano / 100 % 10),
                                       char16_t(u'0' + ano / 10 % 10),   char16_t(u'0' + ano % 10)};
            FLinha.L(QStringView(texto, 8));
            return;
        }
        }
    }

    TContextoEFD FCtx;
    int FDecimaisCurMascara = -1;
    TLinhaTXT FLinha{*this};
};

} // namespace qelt::sped
