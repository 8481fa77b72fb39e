/*
 * Finds products for the label and flyer queues, copies the chosen one into a queue, and keeps a
 * few small rules around them. A row found by Busca can be handed to Enfileira as it is, because
 * the search names the group and brand columns just as the copy looks them up. The class holds no
 * state: the connection, datasets and session come from the caller.
 */
#include "core/ServicoEtiquetas.h"

#include "core/Sessao.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <algorithm>

namespace qelt::core {

// The query needs its connection before the call, since none is set here. The marker is replaced
// before binding because each parameter exists only in its own where clause.
void TServicoEtiquetas::Busca(data::TQuery& q, int tipo, const QString& texto) {
    q.Close();
    const QString t = texto.trimmed();
    if (t.isEmpty()) return;
    q.SetSQL(QStringLiteral(
        "select p.*, g.descricao as desc_grupo, m.descricao as desc_marca from produto p "
        "left join grupo g on (p.grupo = g.codigo) left join marca m on (p.fk_marca = m.codigo) "
        "/*where*/"));
    switch (tipo) {
    case BuscaCodigo:
        q.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral("where (p.codigo = :cod)"));
        q.ParamByName(QStringLiteral("cod")).SetAsInteger(t.toInt());
        break;
    case BuscaDescricao:
        q.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral("where (p.descricao like :desc)"));
        q.ParamByName(QStringLiteral("desc")).SetAsString(QLatin1Char('%') + t + QLatin1Char('%'));
        break;
    // BuscaBarras and any unknown type land here; "789" becomes "%789%" and matches anywhere in
    // the barcode.
    default:
        q.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral("where (p.codbarra like :barras)"));
        q.ParamByName(QStringLiteral("barras")).SetAsString(QLatin1Char('%') + t + QLatin1Char('%'));
    }
    q.Open();
}

// "0" gives 1 and "12000" gives 9999; on "abc" or "2,5" `quantidade` keeps its earlier value.
bool TServicoEtiquetas::Quantidade(const QString& texto, int& quantidade) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (ok) quantidade = std::clamp(n, 1, 9999);
    return ok;
}

void TServicoEtiquetas::Enfileira(data::TDataSet& fila, const data::TDataSet& produto, int quantidade) {
    static const char* const colunas[] = {"CODIGO",        "CODBARRA",   "PR_VENDA",  "DESCRICAO",
                                          "PRECO_ATACADO", "REFERENCIA", "APLICACAO", "DESC_GRUPO",
                                          "DESC_MARCA",    "UNIDADE"};
    // One queue row per label, so zero or less adds nothing. A column the product lacks is stored
    // as null, but the queue must have every listed column.
    for (int i = 0; i < quantidade; ++i) {
        fila.Append();
        for (const char* c : colunas) {
            const QString nome = QLatin1String(c);
            const data::TField* origem = produto.FindField(nome);
            fila.FieldByName(nome).SetValue(origem ? origem->Value() : QVariant());
        }
        fila.FieldByName(QStringLiteral("COLECAO")).SetAsString(QString());
        if (data::TField* foto = fila.FindField(QStringLiteral("FOTO"))) {
            const data::TField* origem = produto.FindField(QStringLiteral("FOTO"));
            foto->SetValue(origem ? origem->Value() : QVariant());
        }
        fila.Post();
    }
}

bool TServicoEtiquetas::CnpjConfere(const QString& empresa, const QString& reservado) {
    const auto digitos = [](const QString& s) {
        QString d;
        for (const QChar c : s)
            if (c.isDigit()) d += c;
        return d;
    };
    // "12.3/4" and "1234" both reduce to "1234" and match; two texts without digits do not.
    const QString e = digitos(empresa);
    return !e.isEmpty() && e == digitos(reservado);
}

void TServicoEtiquetas::GravaDataOferta(data::TConnection& banco, const QDate& data) {
    data::TTransactionGuard guarda(banco);
    // There is no WHERE, so every CONFIG row takes the date; an invalid date is stored as null.
    data::ExecStatement(banco, QStringLiteral("UPDATE CONFIG SET DATA_SCRIPT = :DATA"),
                        {{QStringLiteral("DATA"), data.isValid() ? QVariant(data) : QVariant()}});
    guarda.Commit();
}

bool TServicoEtiquetas::EditorRelatorios(const TSessao& sessao) {
    return data::ExecScalar(sessao.Banco(),
                            QStringLiteral("SELECT EDITAR_RELATORIOS FROM EMPRESA WHERE CODIGO = :E"),
                            {{QStringLiteral("E"), sessao.Empresa}})
               .toString()
               .trimmed() == QLatin1String("S");
}

} // namespace qelt::core
