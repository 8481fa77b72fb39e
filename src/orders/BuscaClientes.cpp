#include "orders/BuscaClientes.h"

namespace qelt::orders {

QString AplicaMascara(const QString& digitos, const QString& mascara) {
    QString r;
    qsizetype d = 0;
    for (const QChar c : mascara) {
        if (d >= digitos.size()) break;
        r += c == u'9' ? digitos[d++] : c;
    }
    return r;
}

TBuscaClientes PreparaBuscaClientes(data::TConnection& banco, const QString& texto, bool parte) {
    const QString t = texto.trimmed();
    TBuscaClientes b;
    b.Valores = {{"RAZAO", (parte ? QStringLiteral("%") : QString()) + t + QStringLiteral("%")},
                 {"CNPJ", t.left(18) + QStringLiteral("%")}};
    QString digitos;
    bool documento = !t.isEmpty();
    for (const QChar c : t) {
        if (c.isDigit())
            digitos += c;
        else if (!QStringLiteral(".-/ ").contains(c))
            documento = false;
    }
    b.Condicao = QStringLiteral("(RAZAO LIKE :RAZAO OR CNPJ LIKE :CNPJ");
    if (!parte) {
        // from the start of the name, a name typed in small letters finds the capitals the
        // register keeps (inside the name the search follows the name index as typed)
        b.Valores.insert("RAZAOM", t.toUpper() + QStringLiteral("%"));
        b.Condicao += QStringLiteral(" OR RAZAO LIKE :RAZAOM");
    }
    if (documento && !digitos.isEmpty()) {
        // a document as typed, as the register masks it (CPF or CNPJ: a prefix may be either)
        // and bare digits; each a prefix the CNPJ index serves
        b.Valores.insert("CNPJD", digitos + QStringLiteral("%"));
        b.Valores.insert("CPFM",
                         AplicaMascara(digitos, QStringLiteral("999.999.999-99")) + QStringLiteral("%"));
        b.Valores.insert("CNPJM",
                         AplicaMascara(digitos, QStringLiteral("99.999.999/9999-99")) + QStringLiteral("%"));
        b.Condicao += QStringLiteral(" OR CNPJ LIKE :CNPJD OR CNPJ LIKE :CPFM OR CNPJ LIKE :CNPJM");
    } else if (parte) {
        // inside the name: the people of its rarest group, and those whose CNPJ starts so
        b.Parte = core::PreparaBuscaRazaoOuCnpj(banco, t, t.left(14));
        b.Parte.Vincula(b.Valores);
    }
    b.Condicao += u')';
    return b;
}

} // namespace qelt::orders
