#include "nfe/ConsultaListaNFe.h"

#include "platform/data/Query.h"

#include <QDate>

namespace qelt::nfe {

const TColunaListaNFe kColunasListaNFe[7] = {
    {"NUMERO", "Número", 5},       {"DATA_EMISSAO", "Dt.Emissão", 7},
    {"DATA_SAIDA", "Dt.Saída", 8}, {"RAZAO", "Cliente", 28},
    {"CHAVE", "Chave", 26},        {"PROTOCOLO", "Protocolo", 9},
    {"TOTAL", "Total", 9},
};

namespace {

constexpr const char* kSituacoesListaNFe[kAbasListaNFe] = {"2", "3", "4", "5", "6", "7", "1"};
constexpr const char* kAbasNFe[kAbasListaNFe] = {"Transmitida", "Cancelada",    "Duplicidade", "Inutilizada",
                                                 "Denegada",    "Contingência", "Aberta"};
constexpr const char* kOrdensListaNFe[7] = {" order by nfe.numero",      " order by nfe.data_emissao ",
                                            " order by nfe.data_saida ", " order by pes.razao ",
                                            " order by nfe.chave ",      " order by nfe.protocolo",
                                            " order by nfe.total "};

std::optional<QDate> dataDaListaNFe(const QString& texto) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

QString SituacaoDaAbaNFe(int aba) {
    return aba >= 0 && aba < kAbasListaNFe ? QString::fromLatin1(kSituacoesListaNFe[aba]) : QString();
}

QString TituloDaAbaNFe(int aba) {
    return aba >= 0 && aba < kAbasListaNFe ? QString::fromUtf8(kAbasNFe[aba]) : QString();
}

QString TextoSituacaoNFe(const QString& situacao) {
    static const char* const textos[] = {"ABERTA",      "TRANSMITIDA", "CANCELADA",   "DUPLICIDADE",
                                         "INUTILIZADA", "DENEGADA",    "CONTINGÊNCIA"};
    bool ok = false;
    const int n = situacao.trimmed().toInt(&ok);
    if (!ok || situacao.trimmed().size() != 1 || n < 1 || n > 7) return {};
    return QString::fromUtf8(textos[n - 1]);
}

std::optional<TConsultaListaNFe> MontaConsultaListaNFe(const TFiltroListaNFe& f) {
    const auto inicio = dataDaListaNFe(f.Inicio);
    const auto fim = dataDaListaNFe(f.Fim);
    if (!inicio || !fim) return std::nullopt;
    const int coluna = f.Coluna >= 0 && f.Coluna < 7 ? f.Coluna : 0;
    TConsultaListaNFe c;
    QString filtro;
    if (f.Cliente != 0) {
        filtro += QStringLiteral(" AND NFE.id_cliente = :CLIENTE");
        c.Params[QStringLiteral("CLIENTE")] = f.Cliente;
    }
    filtro += QStringLiteral(" and NFE.fkempresa = :EMPRESA and NFE.Data_emissao >= :INICIO and "
                             "NFE.Data_emissao <= :FIM");
    c.Params[QStringLiteral("EMPRESA")] = f.Empresa;
    c.Params[QStringLiteral("INICIO")] = *inicio;
    c.Params[QStringLiteral("FIM")] = *fim;
    const QString texto = f.Texto.trimmed();
    // Prefix searches keep what was typed literally: a "%" or "_" in it is no wildcard.
    const auto prefixo = [&](const QString& expressao) {
        if (texto.isEmpty()) return;
        filtro += QStringLiteral(" and ") + expressao + QStringLiteral(" STARTING WITH :LOC");
        c.Params[QStringLiteral("LOC")] = f.Texto;
    };
    switch (coluna) {
    case 0:
        prefixo(QStringLiteral("CAST(nfe.numero AS VARCHAR(11))"));
        break;
    case 2:
        filtro += QStringLiteral(" and nfe.Data_saida >= :SAIDA_INICIO and nfe.Data_saida <= :SAIDA_FIM");
        c.Params[QStringLiteral("SAIDA_INICIO")] = *inicio;
        c.Params[QStringLiteral("SAIDA_FIM")] = *fim;
        break;
    case 3:
        prefixo(QStringLiteral("PES.razao"));
        break;
    case 4:
        prefixo(QStringLiteral("nfe.chave"));
        break;
    case 5:
        prefixo(QStringLiteral("nfe.protocolo"));
        break;
    case 6:
        if (!texto.isEmpty()) {
            bool ok = false;
            const double minimo = QString(texto).replace(u',', u'.').toDouble(&ok);
            if (!ok) return std::nullopt;
            filtro += QStringLiteral(" and nfe.total >= :TOTAL");
            c.Params[QStringLiteral("TOTAL")] = minimo;
        }
        break;
    default:
        break;
    }
    filtro += QStringLiteral(" and nfe.situacao = :SITUACAO");
    c.Params[QStringLiteral("SITUACAO")] = SituacaoDaAbaNFe(f.Aba >= 0 && f.Aba < kAbasListaNFe ? f.Aba : 0);
    const QString ordem = QString::fromLatin1(kOrdensListaNFe[coluna]) +
                          (f.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    QString situacoes = QStringLiteral(" CASE NFE.SITUACAO");
    for (int s = 1; s <= 7; ++s)
        situacoes += QStringLiteral(" WHEN '%1' THEN '%2'").arg(s).arg(TextoSituacaoNFe(QString::number(s)));
    situacoes += QStringLiteral(" ELSE '' END AS VIRTUAL_SITUACAO");
    const QString origem =
        QStringLiteral(" from NFE_MASTER NFE   LEFT JOIN PESSOA PES ON PES.codigo=NFE.id_cliente  "
                       "where  nfe.situacao in ('1','2','3','4','5','6','7') ") +
        filtro;
    // The columns the list, its actions and its report read, not every column: the search
    // sorts whole rows, and the wide text columns of a note would make each keystroke pay
    // for sorting kilobytes per row.
    c.Sql = QStringLiteral(
                " select NFE.CODIGO, NFE.NUMERO, NFE.SERIE, NFE.MODELO, NFE.DATA_EMISSAO, NFE.DATA_SAIDA, "
                "NFE.ID_CLIENTE, NFE.FKEMPRESA, NFE.CHAVE, NFE.PROTOCOLO, NFE.TOTAL, NFE.SITUACAO, "
                "NFE.FLAG, NFE.XML, NFE.XML_CANCELAMENTO, NFE.IMPORTOU, NFE.FKVENDA, NFE.TRIB_FED, "
                "NFE.TRIB_EST, NFE.TRIB_MUN, NFE.MOVIMENTO, NFE.CFOP, PES.razao, PES.EMAIL1,") +
            situacoes + origem + ordem;
    c.SqlTotal = QStringLiteral("select COALESCE(SUM(NFE.TOTAL), 0)") + origem;
    return c;
}

double TotalListaNFe(data::TConnection& banco, const TConsultaListaNFe& c) {
    QVariantMap params = c.Params;
    return data::ExecScalar(banco, c.SqlTotal, params).toDouble();
}

QString SqlClientesListaNFe() {
    return QStringLiteral(
        "SELECT CODIGO, RAZAO, EMAIL1, CLI, CNPJ FROM (SELECT 0 AS CODIGO, CAST('<Todos os "
        "Clientes>' AS VARCHAR(73)) AS RAZAO, CAST(NULL AS VARCHAR(60)) AS EMAIL1, 'S' AS CLI, "
        "CAST(NULL AS VARCHAR(20)) AS CNPJ FROM RDB$DATABASE UNION ALL SELECT CODIGO, "
        "CAST(SUBSTRING(COALESCE(RAZAO, '') || ' | ' || COALESCE(CNPJ, '') FROM 1 FOR 73) AS "
        "VARCHAR(73)), EMAIL1, CLI, CNPJ FROM PESSOA) WHERE CODIGO >= 0 ORDER BY CODIGO");
}

QString SqlItensListaNFe() {
    return QStringLiteral(
        "select VD.codigo, vd.item, vd.id_produto, vd.cod_barra, vd.unidade, vd.preco, vd.qtd, "
        "vd.total,  PRO.DESCRICAO  FROM NFE_DETALHE VD LEFT JOIN PRODUTO pro on "
        "pro.codigo=vd.id_produto where FKNFE=:CODIGO ORDER BY ITEM");
}

} // namespace qelt::nfe
