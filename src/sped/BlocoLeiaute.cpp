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

void TBlocoLeiaute::IniciaLinha(const QString& registro) {
    FLinha.Limpa();
    FLinha.L(registro);
}

void TBlocoLeiaute::Campo(const TCampoLeiaute& c, const void* r) {
    const TLeitorEFD& ler = c.leitor;
    switch (c.tipo) {
    case TTipoCampo::Texto:
    case TTipoCampo::TextoNulo: {
        QString guarda;
        FLinha.L(ler.texto(r, c, FCtx, guarda), c.tamanho, c.tipo == TTipoCampo::TextoNulo);
        return;
    }
    case TTipoCampo::Inteiro:
    case TTipoCampo::IntNulo:
        FLinha.L(ler.inteiro(r, c), c.tamanho, c.tipo == TTipoCampo::IntNulo);
        return;
    case TTipoCampo::Numero:
    case TTipoCampo::NumNulo: {
        const double valor = ler.numero(r, c);
        const bool nulo = c.tipo == TTipoCampo::NumNulo || c.Nulo(r);
        const int decimais = c.mascara ? c.decimaisMascara : FDecimaisCurMascara;
        if (nulo && valor == 0) {
            FLinha.L(QStringView(), 0, true);
        } else if (decimais >= 0 && decimais <= 20) {
            // the common masks, written in place: the same text as the general formatter
            char16_t texto[48];
            FLinha.L(QStringView(texto, FormatarMascaraSimples(texto, ParaQuatroDecimais(valor), decimais)));
        } else {
            FLinha.Campo(LFill(valor, c.tamanho, c.decimais, nulo, QLatin1Char('0'),
                               c.mascara ? QString::fromLatin1(c.mascara) : QString()));
        }
        return;
    }
    case TTipoCampo::Decimal:
    case TTipoCampo::DecNulo:
        FLinha.Campo(DFill(ler.numero(r, c), c.decimais, c.tipo == TTipoCampo::DecNulo));
        return;
    case TTipoCampo::Variante:
        FLinha.Campo(VDFill(ler.variante(r, c), c.decimais));
        return;
    case TTipoCampo::VarNum:
        FLinha.Campo(VLFill(ler.variante(r, c), c.tamanho, c.decimais));
        return;
    case TTipoCampo::NumVariante:
    case TTipoCampo::DecVariante: {
        const QVariant& v = ler.variante(r, c);
        const bool fixo = c.tipo == TTipoCampo::DecVariante;
        const bool nulo = c.Nulo(r);
        QString campo;
        if (!v.isValid()) {
            campo = fixo ? DFill(0, c.decimais, nulo) : LFill(0.0, 0, c.decimais, nulo);
        } else if (!v.isNull()) {
            campo = fixo ? VDFill(v, c.decimais) : VLFill(v, 0, c.decimais); // raises for a non-number
            if (nulo && v.toDouble() == 0) campo.clear();
        }
        FLinha.L(QStringView(campo).mid(campo.isEmpty() ? 0 : Delimitador.size()), c.tamanho);
        return;
    }
    case TTipoCampo::Data: {
        // ddmmyyyy, empty for no date
        const QDate& d = ler.data(r, c);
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

} // namespace qelt::sped
