#include "core/screens/acesso/FrmEmpresaSegredos.h"

#include "core/Segredos.h"
#include "dados/Dados.h"
#include "platform/Exception.h"

namespace qelt::core {

namespace {

bool pareceCifrado(const QString& s) {
    if (EhSegredoSelado(s)) return true;
    if (s.size() < 4 || s.size() % 2 != 0) return false;
    for (const QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
    return true;
}

// Deciphered text that is printable; empty when the value is no cipher text of ours.
QString decifra(const QString& s) {
    if (!Dados || !pareceCifrado(s)) return {};
    try {
        const QString plano = Dados->Crypt(QStringLiteral("D"), s);
        for (const QChar c : plano)
            if (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t') return {};
        return plano;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

const QStringList& SegredosEmpresa() {
    static const QStringList colunas = {QStringLiteral("ACCESSTOKEN_MERCADOPAGO"),
                                        QStringLiteral("CLIENTSECRET_BB"), QStringLiteral("APPKEY_BB"),
                                        QStringLiteral("BASICTOKEN_BB")};
    return colunas;
}

QString LeSegredoEmpresa(const QString& armazenado) {
    if (armazenado.isEmpty()) return {};
    if (EhSegredoSelado(armazenado)) return AbreSegredo(armazenado);
    const QString plano = decifra(armazenado);
    return plano.isEmpty() ? armazenado : plano;
}

QString CifraSegredoEmpresa(const QString& plano) {
    if (plano.isEmpty()) return {};
    if (!Dados) throw Exception(QStringLiteral("Módulo de dados não iniciado."));
    return Dados->Crypt(QStringLiteral("C"), plano);
}

void CifraSegredosPendentes(data::TDataSet& empresa) {
    for (const QString& coluna : SegredosEmpresa()) {
        data::TField* f = empresa.FindField(coluna);
        if (!f || f->IsNull()) continue;
        const QString atual = f->AsString();
        if (atual.isEmpty() || EhSegredoSelado(atual)) continue;
        // plain, or in the older cipher: sealed now
        const QString plano = decifra(atual);
        f->SetAsString(CifraSegredoEmpresa(plano.isEmpty() ? atual : plano));
    }
}

} // namespace qelt::core
