/*
 * Builds the fixed-width lines by appending fields in layout order to a TRegistro, which starts
 * with the record type and grows to 126 characters. No column numbers are kept, so the order of
 * the chained calls and their widths are the layout: a changed width shifts the fields after it.
 * Free text is cut or padded without complaint, while an invalid date, or an amount or Zeros text
 * too wide for its field, throws ESintegraErro. Fim ends the records 10 to 75; record 90 is pieced
 * together from plain strings, because its length depends on which counts are above zero.
 */
#include "sped/sintegra/GeraSintegra.h"

#include "platform/brasil/Arredondamento.h"

#include <cmath>

namespace qelt::sped::sintegra {

namespace {

// What one record is writing, so an error can name the record and the field.
struct TRegistro {
    // Kept as a bare pointer, so the text must outlive the record; the functions below pass
    // literals.
    const char* tipo;
    QString linha;

    // The type is the first field and counts towards the 126: two characters, or three for 61R.
    explicit TRegistro(const char* t) : tipo(t), linha(QString::fromLatin1(t)) {
        linha.reserve(TamanhoRegistro);
    }

    [[noreturn]] void Falha(const QString& campo, const QString& valor, int largura) const {
        throw ESintegraErro(QStringLiteral("Registro %1, campo %2: o valor \"%3\" não cabe em %4 posições.")
                                .arg(QString::fromLatin1(tipo), campo, valor)
                                .arg(largura));
    }

    // Zero-filled on the left; more characters than the field stops the file.
    TRegistro& Zeros(const QString& campo, const QString& texto, int n) {
        // Only the length is checked, so letters pass and an empty text becomes all zeros. The
        // check comes first because the padding count below would otherwise turn negative: "123"
        // in 5 positions needs 2 zeros and gives "00123".
        if (texto.size() > n) Falha(campo, texto, n);
        linha += QString(n - texto.size(), u'0') + texto;
        return *this;
    }
    // Blank-filled on the right, cut to the field.
    TRegistro& Brancos(const QString& texto, int n) {
        // Cutting first keeps the padding count at zero or above; a text that is too long loses
        // its end without an error.
        const QString t = texto.left(n);
        linha += t + QString(n - t.size(), u' ');
        return *this;
    }
    // Filler of n blanks, for positions the record leaves empty.
    TRegistro& Brancos(int n) {
        linha += QString(n, u' ');
        return *this;
    }
    // The last n characters, zero-filled.
    TRegistro& Ultimos(const QString& campo, const QString& texto, int n) {
        // Keeps the end of a long document number: "1234567" in 6 positions gives "234567". After
        // the cut the text fits, so Zeros cannot raise here.
        return Zeros(campo, texto.right(n), n);
    }
    TRegistro& Data(const QString& campo, const QDate& d) {
        // A null QDate is invalid too, and stops the record rather than going out as zeros or
        // blanks.
        if (!d.isValid()) Falha(campo, QStringLiteral("(data vazia)"), 8);
        // Year first, each part zero-filled: 5 March 2024 gives "20240305".
        linha += QStringLiteral("%1%2%3")
                     .arg(d.year(), 4, 10, QChar(u'0'))
                     .arg(d.month(), 2, 10, QChar(u'0'))
                     .arg(d.day(), 2, 10, QChar(u'0'));
        return *this;
    }
    // dd/MM/yyyy as the screens show dates, whatever the process locale.
    TRegistro& DataTexto(const QString& campo, const QString& texto) {
        const QString t = texto.trimmed();
        QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        // Second try for days and months without the leading zero, such as "5/3/2024".
        if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        // Raised here rather than left to Data, so the message shows the text received instead of
        // "(data vazia)".
        if (!d.isValid())
            throw ESintegraErro(QStringLiteral("Registro %1, campo %2: \"%3\" não é uma data válida.")
                                    .arg(QString::fromLatin1(tipo), campo, texto));
        return Data(campo, d);
    }
    // The digits of the absolute amount in hundredths (casas 2) or thousandths (casas 3).
    TRegistro& Numero(const QString& campo, double valor, int n, int casas) {
        // The sign is dropped before rounding: -12.5 with casas 2 and n 13 ends up as
        // "0000000001250".
        const double arredondado = br::ArredondarMeioAcima(std::fabs(valor), casas);
        // Any casas other than 3 is scaled by 100, so only 2 and 3 agree with the rounding above.
        const double escala = casas == 3 ? 1000.0 : 100.0;
        // The product can fall just short of a whole number (0.29 * 100 gives 28.999999999999996),
        // so llround is used where a plain cast would lose a unit. The limit keeps the value
        // within the range of long long; NaN, infinity or a larger amount leaves digitos empty.
        const QString digitos = std::isfinite(arredondado) && arredondado * escala < 9.0e17
                                    ? QString::number(std::llround(arredondado * escala))
                                    : QString();
        // Empty digits mean the amount could not be converted. With n 4 and casas 2, the largest
        // amount that passes is 99.99.
        if (digitos.isEmpty() || digitos.size() > n)
            Falha(campo, QString::number(valor, 'f', casas).replace(u'.', u','), n);
        return Zeros(campo, digitos, n);
    }
    TRegistro& Valor(const QString& campo, double valor, int n) { return Numero(campo, valor, n, 2); }
    TRegistro& Quantidade(const QString& campo, double valor, int n) { return Numero(campo, valor, n, 3); }

    QString Fim() const {
        // Q_ASSERT is compiled out when QT_NO_DEBUG is defined, so the widths in each function
        // must add up to 126 by themselves; recount them after any change.
        Q_ASSERT(linha.size() == TamanhoRegistro);
        return linha;
    }
};

// Blanks, "(", ")", ",", "-", "." and "/" out: letters stay, so "ISENTO" passes.
QString Limpo(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c != u' ' && c != u'(' && c != u')' && c != u',' && c != u'-' && c != u'.' && c != u'/') r += c;
    return r;
}

// Leading and trailing blanks and control characters out.
QString Aparado(const QString& texto) {
    // Only the ends are trimmed. With a text of blanks alone the first loop runs to f, the second
    // does not start, and mid returns an empty text.
    qsizetype i = 0, f = texto.size();
    while (i < f && texto.at(i).unicode() <= u' ')
        ++i;
    while (f > i && texto.at(f - 1).unicode() <= u' ')
        --f;
    return texto.mid(i, f - i);
}

// The 30 characters that both record 90 lines start with: 2 for the type, 14 for the CNPJ and 14
// for the IE. It returns linha directly, as Fim expects a full line.
QString Cabeca90(const QString& cnpj, const QString& ie) {
    TRegistro r("90");
    r.Zeros(QStringLiteral("CNPJ"), Limpo(cnpj), 14).Brancos(Limpo(ie), 14);
    return r.linha;
}

// Eight zero-filled digits: 42 gives "00000042", and 99999999 is the highest count that fits.
QString Contagem(qint64 quantidade) {
    const QString t = QString::number(quantidade);
    if (quantidade < 0 || t.size() > 8)
        throw ESintegraErro(QStringLiteral("Registro 90: a contagem %1 não cabe em 8 posições.").arg(t));
    return QString(8 - t.size(), u'0') + t;
}

} // namespace

// The município is written before the UF, the reverse of the parameter order.
QString LinhaRegistro10(const QString& cnpj, const QString& ie, const QString& razaoSocial, const QString& uf,
                        const QString& municipio, const QString& fax, const QString& codConvenio,
                        const QString& codNatureza, const QString& codFinalidade, const QDate& dataInicial,
                        const QDate& dataFinal) {
    TRegistro r("10");
    // Cleaned before measuring, so punctuation does not use up the ten positions.
    const QString faxLimpo = Limpo(fax);
    // Limpo leaves control characters such as tabs in the IE; Aparado then strips them from its
    // ends.
    r.Zeros(QStringLiteral("CNPJ"), Limpo(cnpj), 14)
        .Brancos(Aparado(Limpo(ie)), 14)
        .Brancos(razaoSocial, 35)
        .Brancos(municipio, 30)
        .Brancos(uf, 2);
    // A longer fax keeps its first ten characters.
    r.linha += faxLimpo.size() >= 10 ? faxLimpo.left(10) : QString(10 - faxLimpo.size(), u'0') + faxLimpo;
    r.Data(QStringLiteral("data inicial"), dataInicial)
        .Data(QStringLiteral("data final"), dataFinal)
        .Brancos(codConvenio, 1)
        .Brancos(codNatureza, 1)
        .Brancos(codFinalidade, 1);
    return r.Fim();
}

QString LinhaRegistro11(const QString& logradouro, const QString& numero, const QString& complemento,
                        const QString& bairro, const QString& cep, const QString& contato,
                        const QString& telefone) {
    // The house number may hold letters: "S/N" is cleaned to "SN" and gives "000SN". More than
    // five characters left after cleaning raise, whereas a long complemento is just cut.
    TRegistro r("11");
    r.Brancos(logradouro, 34)
        .Zeros(QStringLiteral("número"), Limpo(numero), 5)
        .Brancos(complemento, 22)
        .Brancos(bairro, 15)
        .Zeros(QStringLiteral("CEP"), Limpo(cep), 8)
        .Brancos(contato, 28)
        .Zeros(QStringLiteral("telefone"), Limpo(telefone), 12);
    return r.Fim();
}

QString LinhaRegistro50(const QString& cnpj, const QString& ie, const QString& data, const QString& uf,
                        const QString& modelo, const QString& serie, const QString& numero,
                        const QString& cfop, const QString& emitente, double valorTotal, double baseIcms,
                        double valorIcms, double isentaNaoTributada, double outras, double aliquota,
                        const QString& situacao) {
    // The modelo goes in as given, so "1" gives "01" and three characters raise, while the CFOP is
    // cleaned from "5.102" to "5102". The rate is written like an amount, in four digits: 18 gives
    // "1800".
    TRegistro r("50");
    r.Zeros(QStringLiteral("CNPJ"), Limpo(cnpj), 14)
        .Brancos(Limpo(ie), 14)
        .DataTexto(QStringLiteral("data"), data)
        .Brancos(uf, 2)
        .Zeros(QStringLiteral("modelo"), modelo, 2)
        .Brancos(serie, 3)
        .Ultimos(QStringLiteral("número"), numero, 6)
        .Brancos(Limpo(cfop), 4)
        .Brancos(emitente, 1)
        .Valor(QStringLiteral("valor total"), valorTotal, 13)
        .Valor(QStringLiteral("base do ICMS"), baseIcms, 13)
        .Valor(QStringLiteral("valor do ICMS"), valorIcms, 13)
        .Valor(QStringLiteral("isenta ou não tributada"), isentaNaoTributada, 13)
        .Valor(QStringLiteral("outras"), outras, 13)
        .Valor(QStringLiteral("alíquota"), aliquota, 4)
        .Brancos(situacao, 1);
    return r.Fim();
}

QString LinhaRegistro51(const QString& cnpj, const QString& ie, const QString& data, const QString& uf,
                        const QString& serie, const QString& numero, const QString& cfop, double valorTotal,
                        double valorIpi, double isentaNaoTributadaIpi, double outrasIpi,
                        const QString& situacao) {
    // Opens like record 50 but has no modelo and no emitente; 20 blanks before situacao bring the
    // line to its length.
    TRegistro r("51");
    r.Zeros(QStringLiteral("CNPJ"), Limpo(cnpj), 14)
        .Brancos(Limpo(ie), 14)
        .DataTexto(QStringLiteral("data"), data)
        .Brancos(uf, 2)
        .Brancos(serie, 3)
        .Ultimos(QStringLiteral("número"), numero, 6)
        .Brancos(Limpo(cfop), 4)
        .Valor(QStringLiteral("valor total"), valorTotal, 13)
        .Valor(QStringLiteral("valor do IPI"), valorIpi, 13)
        .Valor(QStringLiteral("isenta ou não tributada do IPI"), isentaNaoTributadaIpi, 13)
        .Valor(QStringLiteral("outras do IPI"), outrasIpi, 13)
        .Brancos(20)
        .Brancos(situacao, 1);
    return r.Fim();
}

QString LinhaRegistro53(const QString& cnpj, const QString& ie, const QString& data, const QString& uf,
                        const QString& modelo, const QString& serie, const QString& numero,
                        const QString& cfop, const QString& emitente, double baseIcmsSt, double icmsRetido,
                        double despesasAcessorias, const QString& situacao, const QString& codAntecipacao) {
    // The serie is trimmed before it is cut, so "  1" gives "1  "; record 50 writes it as
    // received.
    TRegistro r("53");
    r.Zeros(QStringLiteral("CNPJ"), Limpo(cnpj), 14)
        .Brancos(Limpo(ie), 14)
        .DataTexto(QStringLiteral("data"), data)
        .Brancos(uf, 2)
        .Zeros(QStringLiteral("modelo"), modelo, 2)
        .Brancos(Aparado(serie), 3)
        .Ultimos(QStringLiteral("número"), numero, 6)
        .Brancos(Limpo(cfop), 4)
        .Brancos(emitente, 1)
        .Valor(QStringLiteral("base do ICMS ST"), baseIcmsSt, 13)
        .Valor(QStringLiteral("ICMS retido"), icmsRetido, 13)
        .Valor(QStringLiteral("despesas acessórias"), despesasAcessorias, 13)
        .Brancos(situacao, 1)
        .Brancos(codAntecipacao, 1)
        .Brancos(29);
    return r.Fim();
}

QString LinhaRegistro54(const QString& cnpj, const QString& modelo, const QString& serie,
                        const QString& numero, const QString& cfop, const QString& cstIcms,
                        const QString& csosn, const QString& item, const QString& codProduto,
                        double quantidade, double valorProduto, double descontoDespesas, double baseIcms,
                        double baseIcmsSt, double valorIpi, double aliquota) {
    bool ok = false;
    // The number, not the text, decides the item digits and the product code below. " 7 " is read
    // as 7, and an empty text raises.
    const qint64 numItem = item.trimmed().toLongLong(&ok);
    if (!ok)
        throw ESintegraErro(
            QStringLiteral("Registro 54, campo item: \"%1\" não é um número inteiro.").arg(item));
    TRegistro r("54");
    // A CSOSN of exactly three characters takes the place of the CST: "102" is written as it is,
    // while an empty one lets cstIcms through.
    r.Zeros(QStringLiteral("CNPJ"), Limpo(cnpj), 14)
        .Zeros(QStringLiteral("modelo"), modelo, 2)
        .Brancos(serie, 3)
        .Ultimos(QStringLiteral("número"), numero, 6)
        .Brancos(Limpo(cfop), 4)
        .Brancos(csosn.size() == 3 ? csosn : cstIcms, 3);
    // Item numbers above 999 keep their first three digits, as the layout has three.
    const QString itemTexto = QString::number(numItem).left(3);
    // After left(3) the padding count cannot be negative; item 7 gives "007".
    r.linha += QString(3 - itemTexto.size(), u'0') + itemTexto;
    // Items from 991 up go out with 14 blanks whatever codProduto holds; item 990 still carries
    // its code.
    r.Brancos(numItem > 990 ? QString() : codProduto, 14)
        .Quantidade(QStringLiteral("quantidade"), quantidade, 11)
        .Valor(QStringLiteral("valor do produto"), valorProduto, 12)
        .Valor(QStringLiteral("desconto ou despesas"), descontoDespesas, 12)
        .Valor(QStringLiteral("base do ICMS"), baseIcms, 12)
        .Valor(QStringLiteral("base do ICMS ST"), baseIcmsSt, 12)
        .Valor(QStringLiteral("valor do IPI"), valorIpi, 12)
        .Valor(QStringLiteral("alíquota"), aliquota, 4);
    return r.Fim();
}

QString LinhaRegistro61(const QString& modelo, const QString& serie, const QString& subserie,
                        const QDate& emissao, const QString& numeroInicial, const QString& numeroFinal,
                        double valorTotal, double baseIcms, double valorIcms, double isentaNaoTributada,
                        double outras, double aliquota) {
    // The 28 blanks cover the positions where record 50 has the CNPJ and the IE. The ICMS amount
    // has 12 positions against 13 for the other amounts, so it is the first to raise on large
    // totals.
    TRegistro r("61");
    r.Brancos(28)
        .Data(QStringLiteral("emissão"), emissao)
        .Zeros(QStringLiteral("modelo"), modelo, 2)
        .Brancos(serie, 3)
        .Brancos(subserie, 2)
        .Ultimos(QStringLiteral("número inicial"), numeroInicial, 6)
        .Ultimos(QStringLiteral("número final"), numeroFinal, 6)
        .Valor(QStringLiteral("valor total"), valorTotal, 13)
        .Valor(QStringLiteral("base do ICMS"), baseIcms, 13)
        .Valor(QStringLiteral("valor do ICMS"), valorIcms, 12)
        .Valor(QStringLiteral("isenta ou não tributada"), isentaNaoTributada, 13)
        .Valor(QStringLiteral("outras"), outras, 13)
        .Valor(QStringLiteral("alíquota"), aliquota, 4)
        .Brancos(1);
    return r.Fim();
}

QString LinhaRegistro61R(const QString& mesAno, const QString& codProduto, double quantidade,
                         double valorBruto, double baseIcms, double aliquota) {
    TRegistro r("61R");
    // Cut and padded by hand instead of through Zeros, so a longer text is shortened rather than
    // raising, and "12024" gives "012024".
    const QString periodo = mesAno.left(6);
    r.linha += QString(6 - periodo.size(), u'0') + periodo;
    r.Brancos(codProduto, 14)
        .Quantidade(QStringLiteral("quantidade"), quantidade, 13)
        .Valor(QStringLiteral("valor bruto"), valorBruto, 16)
        .Valor(QStringLiteral("base do ICMS"), baseIcms, 16)
        .Valor(QStringLiteral("alíquota"), aliquota, 4)
        .Brancos(54);
    return r.Fim();
}

QString LinhaRegistro74(qint64 codProduto, const QString& codPosse, const QString& cnpjPossuidor,
                        const QDate& dataInventario, double quantidade, double valorProduto,
                        const QString& iePossuidor, const QString& ufPossuidor) {
    // The owner's CNPJ is not cleaned here, unlike in the records above, so the caller passes it
    // without punctuation: a formatted one has 18 characters and raises. The product code is
    // left-aligned, with blanks after it.
    TRegistro r("74");
    r.Data(QStringLiteral("data do inventário"), dataInventario)
        .Brancos(QString::number(codProduto), 14)
        .Quantidade(QStringLiteral("quantidade"), quantidade, 13)
        .Valor(QStringLiteral("valor do produto"), valorProduto, 13)
        .Brancos(codPosse, 1)
        .Zeros(QStringLiteral("CNPJ do possuidor"), cnpjPossuidor, 14)
        .Brancos(iePossuidor, 14)
        .Brancos(ufPossuidor, 2)
        .Brancos(45);
    return r.Fim();
}

QString LinhaRegistro75(const QString& codProduto, const QString& ncm, const QString& descricao,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& unidade,
                        double aliquotaIpi, double aliquotaIcms, double reducaoBase, double baseIcmsSt) {
    // The description is trimmed before the cut, so leading blanks do not take any of its 53
    // positions. The IPI rate has five digits and reaches 999.99; the ICMS rate has four and stops
    // at 99.99.
    TRegistro r("75");
    r.Data(QStringLiteral("data inicial"), dataInicial)
        .Data(QStringLiteral("data final"), dataFinal)
        .Brancos(codProduto, 14)
        .Brancos(ncm, 8)
        .Brancos(Aparado(descricao), 53)
        .Brancos(unidade, 6)
        .Valor(QStringLiteral("alíquota do IPI"), aliquotaIpi, 5)
        .Valor(QStringLiteral("alíquota do ICMS"), aliquotaIcms, 4)
        .Valor(QStringLiteral("redução da base"), reducaoBase, 5)
        .Valor(QStringLiteral("base do ICMS ST"), baseIcmsSt, 13);
    return r.Fim();
}

QString LinhaRegistro90(const QString& cnpj, const QString& ie, qint64 qtd50, qint64 qtd51, qint64 qtd53,
                        qint64 qtd54, qint64 qtd61, qint64 qtd61R, qint64 qtd74, qint64 qtd75) {
    // With 3 records 50 and 5 records 54, the first line gets "5000000003" and "5400000005", the
    // second "9900000012" (3 + 5 + 2 + 2), and both end in "2".
    const QString cabeca = Cabeca90(cnpj, ie);
    QString primeira = cabeca;
    const auto entrada = [&](const char* tipo, qint64 qtd) {
        // A type without records gets no entry. Seven entries of 10 characters bring the 30 of the
        // header to 100 at most, within the 125 that fecha allows.
        if (qtd > 0) primeira += QString::fromLatin1(tipo) + Contagem(qtd);
    };
    entrada("50", qtd50);
    entrada("51", qtd51);
    entrada("53", qtd53);
    entrada("54", qtd54);
    // 61R has no entry of its own: it counts under 61, also when no 61 was written.
    entrada("61", qtd61 + qtd61R);
    entrada("74", qtd74);
    entrada("75", qtd75);
    // Growth past the header shows that some count was above zero. This has to be settled before
    // the total, which includes the record 90 lines themselves.
    const bool duas = primeira.size() > cabeca.size();
    const int linhas90 = duas ? 2 : 1;
    // The 2 covers records 10 and 11, one line each, which have no count parameter.
    const qint64 total = qtd50 + qtd51 + qtd53 + qtd54 + qtd61 + qtd61R + qtd74 + qtd75 + 2 + linhas90;
    QString segunda = cabeca + QStringLiteral("99") + Contagem(total);
    const auto fecha = [&](QString& l) {
        if (l.size() > TamanhoRegistro - 1)
            throw ESintegraErro(QStringLiteral("Registro 90: as contagens não cabem em uma linha."));
        // Blanks up to position 125, so that the number of record 90 lines lands in position 126.
        l += QString(TamanhoRegistro - 1 - l.size(), u' ') + QString::number(linhas90);
    };
    fecha(segunda);
    // With all counts at zero the 99 line stands alone, and its total is 3.
    if (!duas) return segunda;
    fecha(primeira);
    // The result has 126 + 2 + 126 = 254 characters, so the caller must split it at the separator
    // before saving.
    return primeira + QString::fromLatin1(SeparadorRegistro90) + segunda;
}

} // namespace qelt::sped::sintegra
