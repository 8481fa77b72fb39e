/*
 * Holds the scale label layouts as lists of fields, and draws and reads labels from them.
 * LayoutEtiqueta builds the list, DescreveLayoutEtiqueta draws it in order, and LeEtiqueta cuts
 * the code at the field that Valor finds. The fields of a layout must cover positions 0 to 12
 * without gaps, because the drawing follows their order and sizes while the reading follows their
 * offsets.
 */
#include "core/EtiquetaBalanca.h"

namespace qelt::core {

TLayoutEtiqueta LayoutEtiqueta(int modelo) {
    TLayoutEtiqueta l;
    const TCampoEtiqueta prefixo{'2', 0, 1, QStringLiteral("prefixo")};
    const TCampoEtiqueta digito{'D', 12, 1, QStringLiteral("dígito verificador")};
    const auto codigo = [](int n) { return TCampoEtiqueta{'C', 1, n, QStringLiteral("código do produto")}; };
    // The zeros fill the gap up to the value at position 7: two start at 5 after a four-digit
    // code, one starts at 6 after a five-digit code.
    const auto zeros = [](int n) { return TCampoEtiqueta{'0', 7 - n, n, QStringLiteral("zeros")}; };
    const TCampoEtiqueta peso{'P', 7, 5, QStringLiteral("peso em gramas")};
    const TCampoEtiqueta valor{'V', 7, 5, QStringLiteral("valor em centavos")};
    switch (modelo) {
    case 1:
        l.DigitosProduto = 4;
        l.Campos = {prefixo, codigo(4), zeros(2), peso, digito};
        break;
    case 2:
        l.DigitosProduto = 6;
        l.Campos = {prefixo, codigo(6), peso, digito};
        break;
    case 3:
        l.DigitosProduto = 5;
        l.Preco = true;
        l.Campos = {prefixo, codigo(5), zeros(1), valor, digito};
        break;
    case 4:
        l.DigitosProduto = 5;
        l.Campos = {prefixo, codigo(5), zeros(1), peso, digito};
        break;
    default:
        // Modelo stays 0 here, which is what the callers test for an unknown model.
        return {};
    }
    l.Modelo = modelo;
    return l;
}

TCampoEtiqueta TLayoutEtiqueta::Valor() const {
    for (const TCampoEtiqueta& c : Campos)
        if (c.Simbolo == 'P' || c.Simbolo == 'V') return c;
    return {};
}

QString DescreveLayoutEtiqueta(int modelo, const QString& prefixo) {
    const TLayoutEtiqueta l = LayoutEtiqueta(modelo);
    if (l.Modelo == 0) return QStringLiteral("Escolha o modelo da etiqueta.");
    QStringList desenho, legenda;
    for (const TCampoEtiqueta& c : l.Campos) {
        const QChar s =
            c.Simbolo == '2' && !prefixo.trimmed().isEmpty() ? prefixo.trimmed().at(0) : c.Simbolo;
        desenho << QString(c.Tamanho, s);
        legenda << QStringLiteral("%1: %2").arg(s).arg(c.Nome);
    }
    return desenho.join(' ') + QStringLiteral("  (EAN-13; ") + legenda.join(QStringLiteral(", ")) + ')';
}

int DigitoEAN13(const QString& doze) {
    int soma = 0;
    for (int i = 0; i < doze.size(); ++i)
        soma += doze.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // A sum of 36 gives 10 - 6 = 4; the outer remainder turns the 10 of a round sum into 0.
    return (10 - soma % 10) % 10;
}

TEtiquetaLida LeEtiqueta(const QString& codigo, int modelo) {
    TEtiquetaLida r;
    const TLayoutEtiqueta l = LayoutEtiqueta(modelo);
    if (l.Modelo == 0) {
        r.Erro = QStringLiteral(
            "Modelo de etiqueta de balança não configurado (Configurações Fiscais > Balança).");
        return r;
    }
    bool digitos = codigo.size() == 13;
    // Compared with '0' to '9' because QChar's own digit test also accepts the digits of other
    // scripts.
    for (const QChar c : codigo)
        digitos = digitos && c >= '0' && c <= '9';
    if (!digitos) {
        r.Erro = QStringLiteral("Etiqueta de balança inválida: são 13 dígitos.");
        return r;
    }
    if (DigitoEAN13(codigo.left(12)) != codigo.at(12).digitValue()) {
        r.Erro = QStringLiteral("Etiqueta de balança inválida: o dígito verificador não confere. Leia a "
                                "etiqueta de novo.");
        return r;
    }
    const TCampoEtiqueta v = l.Valor();
    r.Valida = true;
    // With model 1, 2123400015004 gives the product 2123400 and the value 01500, read as 1500
    // grams; the final 4 is the check digit.
    r.Produto = codigo.left(v.Inicio);
    r.Valor = codigo.mid(v.Inicio, v.Tamanho).toInt();
    return r;
}

} // namespace qelt::core
