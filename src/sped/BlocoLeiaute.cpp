/*
 * Turns one layout row and a register into one field of the line being built. CampoLeiaute fills
 * the common part of a row and reads its mask's decimals ahead of time. Campo then switches on the
 * row's type, fetches the value through the matching reader and chooses the line builder call that
 * formats it.
 */
#include "sped/BlocoLeiaute.h"

namespace qelt::sped {

TCampoLeiaute CampoLeiaute(const char* nome, TTipoCampo tipo, int tamanho, int decimais,
                           const char* mascara) {
    TCampoLeiaute c;
    c.nome = nome;
    c.tipo = tipo;
    c.tamanho = tamanho;
    c.decimais = decimais;
    if (mascara && *mascara) {
        c.mascara = mascara;
        c.decimaisMascara = DecimaisMascaraSimples(QString::fromLatin1(mascara));
    }
    return c;
}

// r carries no type, so the row has to come from the layout of that same register type; MontaLinha
// guarantees this by taking both with one T.
void TBlocoLeiaute::Campo(TLinhaTXT& linha, const TCampoLeiaute& c, const void* r) {
    const TLeitorEFD& ler = c.leitor;
    switch (c.tipo) {
    case TTipoCampo::Texto:
    case TTipoCampo::TextoNulo: {
        QString guarda;
        linha.L(ler.texto(r, c, FCtx, guarda), c.tamanho, c.tipo == TTipoCampo::TextoNulo);
        return;
    }
    case TTipoCampo::Inteiro:
    case TTipoCampo::IntNulo:
        linha.L(ler.inteiro(r, c), c.tamanho, c.tipo == TTipoCampo::IntNulo);
        return;
    case TTipoCampo::Numero:
    case TTipoCampo::NumNulo: {
        // the mask's decimals were read once, with the layout or the write
        const int decimais = c.mascara ? c.decimaisMascara : FDecimaisCurMascara;
        // The mask text travels only when the row's own mask has decimals outside 0 to 20. A row
        // mask read as 2 decimals goes as the number 2 with an empty string.
        linha.LMascara(ler.numero(r, c), c.tamanho, c.decimais, c.tipo == TTipoCampo::NumNulo || c.Nulo(r),
                       QLatin1Char('0'), decimais,
                       c.mascara && (decimais < 0 || decimais > 20) ? QString::fromLatin1(c.mascara)
                                                                    : QString());
        return;
    }
    case TTipoCampo::Decimal:
    case TTipoCampo::DecNulo:
        linha.D(ler.numero(r, c), c.decimais, c.tipo == TTipoCampo::DecNulo);
        return;
    case TTipoCampo::Variante:
        linha.VD(ler.variante(r, c), c.decimais);
        return;
    case TTipoCampo::VarNum:
        linha.VL(ler.variante(r, c), c.tamanho, c.decimais);
        return;
    case TTipoCampo::NumVariante:
    case TTipoCampo::DecVariante: {
        const QVariant& v = ler.variante(r, c);
        const bool fixo = c.tipo == TTipoCampo::DecVariante;
        const bool nulo = c.Nulo(r);
        // An invalid variant (one never set) is written as zero under the row's null rule, while a
        // valid but null one gives an empty field.
        if (!v.isValid()) {
            if (fixo)
                linha.D(0, c.decimais, nulo);
            else
                linha.L(0.0, 0, c.decimais, nulo);
        } else if (v.isNull()) {
            linha.L(QStringView());
        } else {
            const double valor = ValorDeVariante(v, fixo); // raises for a text that is no number
            if (nulo && v.toDouble() == 0)
                linha.L(QStringView());
            else if (fixo)
                linha.D(valor, c.decimais);
            else
                linha.L(valor, 0, c.decimais);
        }
        return;
    }
    case TTipoCampo::Data:
        linha.L(ler.data(r, c));
        return;
    }
}

} // namespace qelt::sped
