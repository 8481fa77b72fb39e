#include "orders/TabelasOS.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QSet>
#include <QStringList>

namespace qelt::orders {

namespace {

// The columns each order table may be written with.
const QSet<QString>& colunasDe(const QString& tabela) {
    static const QHash<QString, QSet<QString>> colunas = {
        {QStringLiteral("OS_MASTER"),
         {"CODIGO",
          "EMPRESA",
          "FK_CLIENTE",
          "NOME",
          "DATA_EMISSAO",
          "HORA_ENTRADA",
          "DATA_INICIO",
          "HORA_INICIO",
          "PREVISAO_ENTREGA",
          "DATA_TERMINO",
          "HORA_TERMINO",
          "DATA_ENTREGA",
          "HORA_ENTREGA",
          "RETIRADO_POR",
          "SITUACAO",
          "ANDAMENTO",
          "TIPO_SERVICO",
          "DOCUMENTO",
          "FONE1",
          "FONE2",
          "FK_ATENDENDE",
          "FK_EMPRESA",
          "FK_USUARIO",
          "DESCRICAO",
          "DESCRICAO2",
          "MARCA",
          "MODELO",
          "NUMERO_SERIE",
          "ANO",
          "PLACA_VEICULO",
          "KM",
          "CATEGORIA_VEICULO",
          "MARCA_VEICULO",
          "MODELO_VEICULO",
          "ANO_VEICULO",
          "COR_VEICULO",
          "CHASSI_VEICULO",
          "TIPO_COMBUSTIVEL_VEICULO",
          "AVISAR_REVISAO",
          "PROBLEMA",
          "ACESSORIOS",
          "OBSERVACOES",
          "LAUDO",
          "SUBTOTAL",
          "SUBTOTAL_PECAS",
          "SUBTOTAL_SERVICOS",
          "DESC_PERC_PECAS",
          "DESC_PERC_SERVICOS",
          "VL_DESC_PECAS",
          "VL_DESC_SERVICOS",
          "TOTAL_PRODUTOS",
          "TOTAL_SERVICOS",
          "TOTAL_GERAL",
          "NOME_TIME",
          "FK_TIPO_TECIDO",
          "QUANTIDADE",
          "FK_PRODUTO"}},
        {QStringLiteral("OS_DETALHE"),
         {"CODIGO",      "FK_OS_MASTER", "TIPO",         "FK_PRODUTO",     "DISCRIMINACAO", "QTD",
          "PRECO",       "TOTAL",        "FK_GRADE",     "FK_FUNCIONARIO", "SITUACAO",      "DATA_INICIO",
          "HORA_INICIO", "DATA_TERMINO", "HORA_TERMINO", "FK_USUARIO",     "COR",           "TAMANHO",
          "NUMERO",      "NOME",         "DETALHE"}},
        {QStringLiteral("OS_IMAGEM"), {"CODIGO", "ITEM", "CAMINHO", "FK_OS_MASTER"}},
        {QStringLiteral("ORCAMENTO"),
         {"CODIGO",     "DATA",       "SITUACAO",        "FKEMPRESA", "FK_CLIENTE", "CLIENTE",  "CNPJ",
          "ENDERECO",   "NUMERO",     "BAIRRO",          "CIDADE",    "UF",         "CEP",      "TELEFONE",
          "CELULAR",    "FKVENDEDOR", "FORMA_PAGAMENTO", "VALIDADE",  "OBS",        "SUBTOTAL", "DESCONTO",
          "PERCENTUAL", "TOTAL",      "NUMERO_WHATSAPP", "CODIGO_WEB"}},
        {QStringLiteral("ORCAMENTO_ITEM"),
         {"CODIGO", "FK_ORCAMENTO", "ITEM", "FK_PRODUTO", "FK_GRADE", "DESCRICAO", "QTD", "PRECO", "TOTAL",
          "DESCONTO"}},
    };
    static const QSet<QString> nenhuma;
    auto it = colunas.find(tabela);
    return it == colunas.end() ? nenhuma : *it;
}

QStringList colunasGravadas(const QString& tabela, const TLinhaOS& valores) {
    const QSet<QString>& aceitas = colunasDe(tabela);
    if (aceitas.isEmpty())
        throw Exception(QStringLiteral("Tabela de ordem de serviço desconhecida: ") + tabela);
    QStringList r;
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (aceitas.contains(it.key())) r << it.key();
    return r;
}

} // namespace

void InsereOS(data::TConnection& conn, const QString& tabela, const TLinhaOS& valores) {
    const QStringList cols = colunasGravadas(tabela, valores);
    QStringList marcas;
    QVariantMap params;
    for (const QString& c : cols) {
        marcas << ':' + c;
        params.insert(c, valores.value(c));
    }
    data::ExecStatement(conn,
                        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabela, cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                        params);
}

void AtualizaOS(data::TConnection& conn, const QString& tabela, int codigo, const TLinhaOS& valores) {
    QStringList sets;
    QVariantMap params;
    for (const QString& c : colunasGravadas(tabela, valores)) {
        if (c == QLatin1String("CODIGO")) continue;
        sets << c + QStringLiteral(" = :") + c;
        params.insert(c, valores.value(c));
    }
    if (sets.isEmpty()) return;
    params.insert(QStringLiteral("CODIGO__"), codigo);
    data::ExecStatement(conn,
                        QStringLiteral("UPDATE %1 SET %2 WHERE CODIGO = :CODIGO__")
                            .arg(tabela, sets.join(QStringLiteral(", "))),
                        params);
}

int ProximoCodigo(data::TConnection& conn, const QString& tabela, const QString& campo) {
    colunasGravadas(tabela, {}); // known tables only
    if (!colunasDe(tabela).contains(campo)) throw Exception(QStringLiteral("Coluna desconhecida: ") + campo);
    return data::ProximaChave(conn, QStringLiteral("GEN_%1_ID").arg(tabela), tabela, campo);
}

int InsereComCodigo(data::TConnection& conn, const QString& tabela, int proposta,
                    const std::function<void(int)>& insere) {
    int chave = proposta > 0 ? proposta : ProximoCodigo(conn, tabela);
    for (int tentativa = 0;; ++tentativa) {
        try {
            insere(chave);
            return chave;
        } catch (const data::EDatabaseError& e) {
            // another terminal took the key meanwhile
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
            chave = ProximoCodigo(conn, tabela);
        }
    }
}

void VinculaParametros(data::TQuery& q, const QVariantMap& p) {
    for (auto it = p.cbegin(); it != p.cend(); ++it) {
        data::TParam& par = q.ParamByName(it.key());
        const QVariant& v = it.value();
        if (v.typeId() == QMetaType::QDate)
            par.SetAsDate(v.toDate());
        else if (v.typeId() == QMetaType::Double)
            par.SetAsFloat(v.toDouble());
        else if (v.typeId() == QMetaType::Int)
            par.SetAsInteger(v.toInt());
        else
            par.SetAsString(v.toString());
    }
}

} // namespace qelt::orders
