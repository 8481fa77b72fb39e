/*
 * Builds the field descriptors that tie an INI key to a model field, and carries out the section
 * visits that use them. Each descriptor holds two functions, one storing a text in the field and
 * one producing it; Secao runs the storing side when reading and the producing side when writing.
 * The functions refer to the model field itself, so a descriptor must not outlive the model it was
 * built for.
 */
#include "fiscal/cte/ini/CamposCTeIni.h"

#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/ini/ValoresIni.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"

#include <QRegularExpression>
#include <cmath>

namespace qelt::fiscal::cte {

double TextoParaDecimalCTe(const QString& valor) {
    if (valor.trimmed().isEmpty()) return 0;
    const auto v = nfe::DecimalIni(valor);
    if (!v) throw nfe::EVizeNFeException(QStringLiteral("\"%1\" não é um valor decimal válido").arg(valor));
    return *v;
}

QDateTime TextoParaHoraCTe(const QString& valor) {
    const QString v = valor.trimmed();
    // Only the time of day counts; every result is placed on this same date, so that two hours can
    // be compared.
    const QDate zero(1899, 12, 30);
    if (v.isEmpty() || v == QLatin1String("0")) return QDateTime(zero, QTime(0, 0));
    static const QRegularExpression hora(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const auto m = hora.match(v);
    // Missing seconds count as 0: "8:05" becomes 08:05:00. "25:00" fits the pattern but makes an
    // invalid QTime, so it raises like a text that does not match.
    const QTime t =
        m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QTime();
    if (!t.isValid()) throw EVizeException(QStringLiteral("\"%1\" não é uma hora válida").arg(valor));
    return QDateTime(zero, t);
}

TCampoIni TextoCTeIni(const char* chave, QString& campo) {
    return nfe::TextoIni(QString::fromLatin1(chave), campo);
}

TCampoIni InteiroCTeIni(const char* chave, int& campo, const char* padrao, int digitos) {
    return nfe::InteiroCampoIni(QString::fromLatin1(chave), campo, QString::fromLatin1(padrao), digitos);
}

TCampoIni MoedaCTeIni(const char* chave, Currency& campo) {
    TCampoIni c;
    c.chave = QString::fromLatin1(chave);
    // A refused text raises before the assignment, so campo keeps its previous value. At the upper
    // limit, 9999999999999,99 is accepted and 10000000000000 is refused.
    c.atribuir = [&campo](const QString& v) {
        // an amount of the layout carries no sign: "-462,24" is refused, not read as a credit
        if (v.trimmed().startsWith(u'-') || v.trimmed().startsWith(u'+'))
            throw nfe::EVizeNFeException(
                QStringLiteral("\"%1\" não é um valor válido: valores não têm sinal").arg(v));
        const double d = TextoParaDecimalCTe(v);
        // Checked before scaling: past the layout's 13 digits the product would not fit.
        if (std::fabs(d) >= 1e13)
            throw nfe::EVizeNFeException(
                QStringLiteral("\"%1\" passa dos %2 dígitos inteiros de um valor").arg(v).arg(kInteirosXml));
        campo = Currency(d); // from its shortest decimal form: 13 digits and 2 places stay exact
    };
    c.texto = [&campo] { return nfe::NumeroIni(double(campo), 4); };
    return c;
}

TCampoIni RealCTeIni(const char* chave, double& campo) {
    TCampoIni c;
    c.chave = QString::fromLatin1(chave);
    // Unlike MoedaCTeIni, this accepts a sign and sets no limit of size, as a coordinate or
    // similar value may need.
    c.atribuir = [&campo](const QString& v) { campo = TextoParaDecimalCTe(v); };
    c.texto = [&campo] { return nfe::NumeroDuploIni(campo); };
    return c;
}

TCampoIni DataCTeIni(const char* chave, QDateTime& campo, bool comHora) {
    return comHora ? nfe::DataHoraCampoIni(QString::fromLatin1(chave), campo)
                   : nfe::DataCampoIni(QString::fromLatin1(chave), campo);
}

TCampoIni HoraCTeIni(const char* chave, QDateTime& campo) {
    TCampoIni c;
    c.chave = QString::fromLatin1(chave);
    c.padrao = QStringLiteral("0");
    c.atribuir = [&campo](const QString& v) { campo = TextoParaHoraCTe(v); };
    c.texto = [&campo] {
        // A field without a valid time is written as midnight, which reads back as 00:00:00 and no
        // longer as unset.
        return campo.time().isValid() ? campo.time().toString(u"HH:mm:ss") : QStringLiteral("00:00:00");
    };
    return c;
}

void TVisitaCTeIni::Secao(const QString& secao, const TCamposIni& campos) const {
    if (leitura_) {
        // The keys' defaults and conversions are applied by the shared reader; the checks below
        // concern writing only.
        nfe::LerCamposIni(ini_, secao, campos);
        return;
    }
    for (const TCampoIni& c : campos) {
        // Two ways to keep a key out of the text: escrita switched off for this document, or no
        // function to produce the value.
        if (!c.escrita || !c.texto) continue;
        // A key may be written under another name than the one in chave.
        const QString chave = c.chaveEscrita.isEmpty() ? c.chave : c.chaveEscrita;
        const QString valor = c.texto();
        // A break would end the line and turn the rest into a separate INI line. Keys of the
        // section written before the refusal are already in ini_.
        if (valor.contains(u'\n') || valor.contains(u'\r'))
            throw EVizeException(
                QStringLiteral("[%1] %2: valor com quebra de linha não cabe no INI.").arg(secao, chave));
        ini_.Escrever(secao, chave, valor);
    }
}

bool TVisitaCTeIni::Guarda(const QString& secao, const QString& chave, bool escrever) const {
    return leitura_ ? nfe::TemValorIni(ini_, secao, chave) : escrever;
}

bool TVisitaCTeIni::Existe(const QString& secao, bool escrever) const {
    return leitura_ ? ini_.SectionExists(secao) : escrever;
}

// Returns the digits only; callers put the section's base name in front, and lista serves just the
// error message. With dono "001", numero 7 and largura 3 the result is "001007".
QString TVisitaCTeIni::Numero(const QString& lista, const QString& dono, int numero, int largura) {
    if (numero > nfe::LimiteListaIni(largura))
        throw EVizeException(QStringLiteral("Lista %1 com mais de %2 entradas: não cabe no INI.")
                                 .arg(lista)
                                 .arg(nfe::LimiteListaIni(largura)));
    // rightJustified pads but does not shorten, so without the limit above a number too long for
    // its width would yield a longer name that the reader does not look for.
    return dono + QString::number(numero).rightJustified(largura, u'0');
}

} // namespace qelt::fiscal::cte
