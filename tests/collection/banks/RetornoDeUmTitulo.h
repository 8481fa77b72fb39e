#pragma once
// The smallest return file of one title a bank reads, built from its layout's tables.
#include "collection/BancoClass.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace qelt::test::boleto {

using namespace collection;
using namespace Qt::Literals::StringLiterals;

struct TPrefixo : TVizeBancoClass {
    using TVizeBancoClass::PrefixoRetorno;
};

// A segment as the form its lines are held to has it: constants, digits in numbers, blanks in
// the rest of its fields.
inline QString Segmento(const TVizeBancoClass& banco, QStringView nome) {
    const TDescricaoRegistro* forma = banco.FormaConferida240(nome).registro;
    if (!forma) return QString(240, u'0');
    QString s(240, u'0');
    // text first: a number read inside a text field (Caixa's modalidade in its nosso número) keeps its digits
    for (const TCampoCNAB& c : forma->Campos())
        if (c.formato != TFormatoCampo::N && c.formato != TFormatoCampo::E && c.formato != TFormatoCampo::K)
            s.replace(c.de - 1, c.Largura(), QString(c.Largura(), u' '));
    for (const TCampoCNAB& c : forma->Campos())
        if (c.formato == TFormatoCampo::N || c.formato == TFormatoCampo::E)
            s.replace(c.de - 1, c.Largura(), QString(c.Largura(), u'0'));
        else if (c.formato == TFormatoCampo::K)
            s.replace(c.de - 1, c.Largura(), QString::fromLatin1(c.constante));
    return s;
}

// The smallest return of one title the bank reads, its occurrence code where the bank's records
// place it; the beneficiary a company, read from the file.
inline QByteArray RetornoDeUmTitulo(const TVizeBancoClass& banco, TVizeLayoutRemessa layout, int numeroBanco,
                                    const QString& codigo) {
    const QString numero = QStringLiteral("%1").arg(numeroBanco, 3, 10, QChar(u'0'));
    const QString prefixo = (banco.*(&TPrefixo::PrefixoRetorno))();
    const QString cnpj = u"11222333000181"_qs;
    QStringList linhas;
    if (layout == c240) {
        const TLeitura240 leitura = banco.LeituraDaTabela240(prefixo);
        const auto linha = [&](QChar tipo, QChar segmento, QStringView sequencia) {
            QString s = segmento.isNull() ? QString(240, u'0') : Segmento(banco, QString(segmento));
            s.replace(0, 3, numero);
            s[7] = tipo;
            if (!segmento.isNull()) {
                s[13] = segmento;
                s.replace(8, 5, sequencia.toString());
            }
            return s;
        };
        QString header = linha(u'0', {}, {});
        header[142] = u'2'; // a return
        // the beneficiary in the file's header, or in the lot's where the layout reads it there
        const auto doLote = [&](TPosicao TLeitura240::*campo) {
            return std::find(leitura.doLote.cbegin(), leitura.doLote.cend(), campo) != leitura.doLote.cend();
        };
        QString lote = linha(u'1', {}, {});
        // FEBRABAN's place in the lot header too (18, 19-33), for readers that take it there
        lote[17] = u'2';
        lote.replace(18, 15, u'0' + cnpj);
        lote[8] = u'T'; // a return lot
        if (const TPosicao& p = leitura.convenio; p.Lida())
            (doLote(&TLeitura240::convenio) ? lote : header)
                .replace(p.pos - 1, p.tamanho, QStringLiteral("7654321").rightJustified(p.tamanho, u'0'));
        if (leitura.tipoInscricaoCedente.Lida())
            (doLote(&TLeitura240::tipoInscricaoCedente) ? lote
                                                        : header)[leitura.tipoInscricaoCedente.pos - 1] =
                u'2';
        if (leitura.documentoCedente.Lida())
            (doLote(&TLeitura240::documentoCedente) ? lote : header)
                .replace(leitura.documentoCedente.pos - 1, leitura.documentoCedente.tamanho,
                         cnpj.rightJustified(leitura.documentoCedente.tamanho, u'0'));
        QString t = linha(u'3', u'T', u"00001");
        t.replace(leitura.ocorrencia.pos - 1, 2, codigo);
        QString trailerLote = linha(u'5', {}, {});
        trailerLote.replace(17, 6, u"000004"_qs);
        QString trailer = linha(u'9', {}, {});
        trailer.replace(17, 12, u"000001000006"_qs);
        linhas << header << lote << t << linha(u'3', u'U', u"00002") << trailerLote << trailer;
    } else {
        const TLeitura400 leitura = banco.LeituraDaTabela400(prefixo);
        QString header(400, u'0'), detalhe(400, u'0'), trailer(400, u'0');
        header.replace(0, 9, u"02RETORNO"_qs);
        header.replace(76, 3, numero);
        detalhe[0] = leitura.tiposDetalhe.isEmpty() ? u'1' : leitura.tiposDetalhe[0];
        detalhe.replace(1, 16, u"02"_qs + cnpj);
        detalhe.replace(leitura.ocorrencia.pos - 1, 2, codigo);
        if (const TPosicao& p = leitura.nossoNumero; p.Lida())
            detalhe.replace(p.pos - 1, p.tamanho, QString(p.tamanho, u' '));
        trailer[0] = u'9';
        header.replace(394, 6, u"000001"_qs);
        detalhe.replace(394, 6, u"000002"_qs);
        trailer.replace(394, 6, u"000003"_qs);
        linhas << header << detalhe << trailer;
    }
    return linhas.join(u"\r\n"_qs).toLatin1() + "\r\n";
}

} // namespace qelt::test::boleto
