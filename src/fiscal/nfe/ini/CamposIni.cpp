/*
 * Binds INI keys to fields of the note's model and moves values between the two. A builder makes a
 * row that holds a reference to its field, a function that sets it from text and one that turns it
 * into text. Reading walks a list of rows, resolves the key with its older names, falls back to
 * the default and calls the setter; writing walks the same kind of list the other way. Since rows
 * hold references, the model object must outlive them and stay at the same address.
 */
#include "fiscal/nfe/ini/CamposIni.h"

#include "fiscal/nfe/modelo/ExcecaoNFe.h"

#include <algorithm>
#include <limits>

namespace qelt::fiscal::nfe {

TCampoIni TextoIni(const QString& chave, QString& campo) {
    TCampoIni c;
    c.chave = chave;
    c.atribuir = [&campo](const QString& v) { campo = v; };
    c.texto = [&campo] { return campo; };
    return c;
}

namespace {

// Read as 64 bits and checked against the field, so a wider value is an error, not a wrap.
int InteiroNoCampo(const QString& v, qint64 n, int digitos) {
    // The range is symmetric: with digitos 2 it runs from -99 to 99. With 0, or with ten digits
    // and more, it is that of an int without its lowest value.
    qint64 limite = std::numeric_limits<int>::max();
    if (digitos > 0 && digitos < 10) {
        limite = 1;
        for (int i = 0; i < digitos; ++i)
            limite *= 10;
        limite -= 1;
    }
    if (n > limite || n < -limite)
        throw EVizeNFeException(QStringLiteral("\"%1\" não cabe no campo (até %2)").arg(v).arg(limite));
    return int(n);
}

} // namespace

TCampoIni InteiroCampoIni(const QString& chave, int& campo, const QString& padrao, int digitos) {
    TCampoIni c;
    c.chave = chave;
    c.padrao = padrao;
    // The default is captured here as well as stored in the row: the stored one serves an absent
    // key, the captured one a key present but blank. Changing padrao on the finished row therefore
    // reaches only the absent case.
    c.atribuir = [&campo, padrao, digitos](const QString& v) {
        const QString texto = v.trimmed().isEmpty() ? padrao : v;
        if (texto.trimmed().isEmpty()) {
            campo = 0;
            return;
        }
        const auto n = InteiroIni(texto);
        if (!n) throw EVizeNFeException(QStringLiteral("\"%1\" não é um número inteiro válido").arg(v));
        campo = InteiroNoCampo(texto, *n, digitos);
    };
    c.texto = [&campo] { return QString::number(campo); };
    return c;
}

TCampoIni InteiroEstritoIni(const QString& chave, int& campo) {
    TCampoIni c;
    c.chave = chave;
    c.atribuir = [&campo](const QString& v) {
        // Blank text gets no default here, unlike in InteiroCampoIni, and goes to the conversion
        // as it is.
        const auto n = InteiroIni(v);
        if (!n) throw EVizeNFeException(QStringLiteral("'%1' is not a valid integer value").arg(v));
        campo = InteiroNoCampo(v, *n, 0);
    };
    c.texto = [&campo] { return QString::number(campo); };
    return c;
}

TCampoIni DecimalCampoIni(const QString& chave, double& campo, bool duplo) {
    TCampoIni c;
    c.chave = chave;
    c.atribuir = [&campo, duplo](const QString& v) {
        // no amount, quantity or rate of the note is below zero
        const auto lido = v.trimmed().startsWith(u'-') ? std::nullopt : DecimalIni(v);
        if (!lido && !v.trimmed().isEmpty())
            throw EVizeNFeException(QStringLiteral("\"%1\" não é um valor decimal válido").arg(v));
        const double d = lido.value_or(0);
        // Without duplo, 1.23456 is stored as 1.2346. Blank text arrives here as 0.
        campo = duplo ? d : std::round(d * 10000.0) / 10000.0;
    };
    c.texto = [&campo, duplo] { return duplo ? NumeroDuploIni(campo) : NumeroIni(campo); };
    return c;
}

TCampoIni DataCampoIni(const QString& chave, QDateTime& campo) {
    TCampoIni c;
    c.chave = chave;
    c.padrao = QStringLiteral("0");
    c.atribuir = [&campo](const QString& v) { campo = DataIni(v); };
    c.texto = [&campo] { return DataTextoIni(campo); };
    return c;
}

TCampoIni DataHoraCampoIni(const QString& chave, QDateTime& campo) {
    // Date and time are read exactly as in DataCampoIni; only the written text differs.
    TCampoIni c = DataCampoIni(chave, campo);
    c.texto = [&campo] { return DataHoraTextoIni(campo); };
    return c;
}

std::optional<QString> ValorCampoIni(const TIniNFe& ini, const QString& secao, const TCampoIni& campo) {
    QStringList nomes;
    if (campo.tambemVence)
        nomes << campo.tambem << campo.chave;
    else
        nomes << campo.chave << campo.tambem;
    std::optional<QString> primeiro;
    for (const QString& n : std::as_const(nomes))
        if (auto v = ini.Valor(secao, n)) {
            // A row set only from a non-empty value looks past present but empty names.
            if (!campo.soNaoVazio || !v->isEmpty()) return v;
            if (!primeiro) primeiro = v;
        }
    return primeiro;
}

void LerCamposIni(const TIniNFe& ini, const QString& secao, const TCamposIni& campos) {
    for (const TCampoIni& c : campos) {
        if (!c.leitura) continue;
        const auto v = ValorCampoIni(ini, secao, c);
        if (c.soNaoVazio && v.value_or(QString()).isEmpty()) continue;
        // The default stands in for an absent key only; a key present but empty hands its empty
        // text to the setter.
        const QString valor = v.value_or(c.padrao);
        try {
            c.atribuir(valor);
        } catch (const EVizeNFeException& e) {
            // The setter knows neither section nor key, so they are added here. Passing the three
            // texts in one arg call keeps a "%1" inside a value from being replaced in turn.
            throw EVizeNFeException(QStringLiteral("[%1] %2: %3").arg(secao, c.chave, e.Message()));
        }
    }
}

void ExigirChavesIni(const TIniNFe& ini, const QString& secao, const TCamposIni& campos,
                     std::initializer_list<QStringView> fora) {
    for (const TCampoIni& c : campos) {
        // an integer's default of 0 is no value: the key is still asked for
        const bool padrao = !c.padrao.isEmpty() && c.padrao != u"0";
        if (!c.obrigatoria || !c.leitura || padrao) continue;
        if (std::find(fora.begin(), fora.end(), QStringView(c.chave)) != fora.end()) continue;
        // The INI is asked, not the model, so this can run before the section is read. A key
        // present but empty passes.
        if (!ValorCampoIni(ini, secao, c))
            throw EVizeNFeException(QStringLiteral("[%1] sem a chave obrigatória %2").arg(secao, c.chave));
    }
}

void GravarCamposIni(TIniNFe& ini, const QString& secao, const TCamposIni& campos) {
    for (const TCampoIni& c : campos)
        if (c.escrita && c.texto)
            ini.Escrever(secao, c.chaveEscrita.isEmpty() ? c.chave : c.chaveEscrita, c.texto());
}

bool TemValorIni(const TIniNFe& ini, const QString& secao, const QString& chave, const QStringList& tambem) {
    std::optional<QString> v = ini.Valor(secao, chave);
    // An older name is asked only while no earlier one was present; an empty value ends the search
    // and gives false.
    for (const QString& a : tambem)
        if (!v) v = ini.Valor(secao, a);
    const QString r = v.value_or(QStringLiteral("FIM"));
    return !r.isEmpty() && r != QLatin1String("FIM");
}

QString SecaoOuAliasIni(const TIniNFe& ini, const QString& nome, const QString& alias) {
    // The alias is returned unchecked: when neither section exists, lookups in it find nothing and
    // the defaults apply.
    return ini.SectionExists(nome) ? nome : alias;
}

QString NomeListaIni(const QString& base, int numero, int largura) {
    // With width 3, 7 becomes "007", but 1000 is cut to "100" and names entry 100 again, so numero
    // must not exceed LimiteListaIni.
    return base + QString::number(numero).rightJustified(largura, u'0').left(largura);
}

int LimiteListaIni(int largura) {
    int r = 1;
    for (int i = 0; i < largura; ++i)
        r *= 10;
    return r - 1;
}

} // namespace qelt::fiscal::nfe
