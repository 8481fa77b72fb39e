#include "nfce/ConsultaListaNFCe.h"

#include "platform/data/Query.h"

#include <QDate>

namespace qelt::nfce {

const TColunaListaNFCe kColunasListaNFCe[kColunasNFCe] = {
    {"SERIE", "Série"}, {"NUMERO", "Número"},       {"DATA_EMISSAO", "Dt.Emissão"},
    {"CHAVE", "Chave"}, {"PROTOCOLO", "Protocolo"}, {"CPF_NOTA", "CPF"},
    {"CAIXA", "Caixa"}, {"LOGIN", "Usuário"},       {"VENDEDOR", "Vendedor"},
    {"TOTAL", "Total"}, {"FK_VENDA", "Nº Pedido"},  {"CODIGO", "Codigo"},
};

namespace {

constexpr const char* kSituacoesListaNFCe[kAbasListaNFCe] = {"T", "D", "I", "G", "O", "C", "X"};
constexpr const char* kAbasNFCe[kAbasListaNFCe] = {"Transmitidos", "Duplicidade", "Inutilizados", "Gravados",
                                                   "Contingência", "Cancelados",  "Denegado"};
constexpr const char* kTextosNFCe[kAbasListaNFCe] = {"TRANSMITIDO", "DUPLICIDADE", "INUTILIZADO", "GRAVADO",
                                                     "OFF Line",    "CANCELADO",   "DENEGADO"};
constexpr const char* kOrdensListaNFCe[kColunasNFCe] = {
    " order by vm.serie, vm.numero ",  " order by vm.serie, vm.numero ",
    " order by vm.data_emissao ",      " order by vm.chave ",
    " order by vm.protocolo ",         " order by vm.cpf_nota ",
    " order by co.descricao ",         " order by vm.serie,usu.login ",
    " order by vm.serie,ve.nome ",     " order by vm.serie,vm.total ",
    " order by vm.serie,vm.FK_VENDA ", ""};

std::optional<QDate> dataDaListaNFCe(const QString& texto) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

QString SituacaoDaAbaNFCe(int aba) {
    return aba >= 0 && aba < kAbasListaNFCe ? QString::fromLatin1(kSituacoesListaNFCe[aba]) : QString();
}

QString TituloDaAbaNFCe(int aba) {
    return aba >= 0 && aba < kAbasListaNFCe ? QString::fromUtf8(kAbasNFCe[aba]) : QString();
}

QString TextoSituacaoNFCe(const QString& situacao, bool relatorio) {
    for (int i = 0; i < kAbasListaNFCe; ++i)
        if (situacao == QLatin1String(kSituacoesListaNFCe[i])) {
            const QString texto = QString::fromLatin1(kTextosNFCe[i]);
            return relatorio ? texto.toUpper() : texto;
        }
    return {};
}

TOrdemListaNFCe ClicaTituloNFCe(TOrdemListaNFCe atual, int coluna) {
    const bool inverte = coluna == atual.Coluna && !atual.Decrescente;
    return {coluna, inverte};
}

std::optional<TConsultaListaNFCe> MontaConsultaListaNFCe(const TFiltroListaNFCe& f) {
    const auto inicio = dataDaListaNFCe(f.Inicio);
    const auto fim = dataDaListaNFCe(f.Fim);
    if (!inicio || !fim) return std::nullopt;
    const int coluna = f.Coluna >= 0 && f.Coluna < kColunasNFCe ? f.Coluna : 0;
    TConsultaListaNFCe c;
    QString filtro = QStringLiteral(" and vm.fkempresa=:EMPRESA and vm.Data_emissao>=:INICIO and "
                                    "vm.Data_emissao<=:FIM");
    c.Params[QStringLiteral("EMPRESA")] = f.Empresa;
    c.Params[QStringLiteral("INICIO")] = *inicio;
    c.Params[QStringLiteral("FIM")] = *fim;
    const QString texto = f.Texto.trimmed();
    // The typed text is bound, never pasted: a quote, "%" or "_" in it is searched literally.
    const auto busca = [&](const QString& expressao, bool porParte) {
        if (texto.isEmpty()) return;
        c.Params[QStringLiteral("LOC")] = f.Texto;
        if (porParte)
            filtro += QStringLiteral(" and POSITION(CAST(:LOC AS VARCHAR(60)) IN ") + expressao +
                      QStringLiteral(") > 0");
        else
            filtro += QStringLiteral(" and ") + expressao + QStringLiteral(" STARTING WITH :LOC");
    };
    const bool parte = f.PesquisaPorParte;
    switch (coluna) {
    case 0:
        busca(QStringLiteral("vm.serie"), false);
        break;
    case 1:
        busca(QStringLiteral("CAST(vm.numero AS VARCHAR(11))"), false);
        break;
    case 3:
        busca(QStringLiteral("vm.chave"), parte);
        break;
    case 4:
        busca(QStringLiteral("vm.protocolo"), parte);
        break;
    case 5:
        busca(QStringLiteral("vm.cpf_nota"), false);
        break;
    case 6:
        busca(QStringLiteral("co.descricao"), parte);
        break;
    case 7:
        busca(QStringLiteral("usu.login"), parte);
        break;
    case 8:
        busca(QStringLiteral("ve.nome"), parte);
        break;
    case 9:
        if (!texto.isEmpty()) {
            bool ok = false;
            const double minimo = QString(texto).replace(u',', u'.').toDouble(&ok);
            if (!ok) c.Vazia = true;
            filtro += QStringLiteral(" and vm.total>=:TOTAL");
            c.Params[QStringLiteral("TOTAL")] = ok ? minimo : 0.0;
        }
        break;
    case 10:
        busca(QStringLiteral("CAST(vm.FK_VENDA AS VARCHAR(11))"), parte);
        break;
    default:
        break; // the date column and the code search nothing: the period applies
    }
    if (f.Monitor) {
        filtro += QStringLiteral(" and vm.situacao='O'");
    } else {
        filtro += QStringLiteral(" and vm.situacao=:SITUACAO");
        c.Params[QStringLiteral("SITUACAO")] =
            SituacaoDaAbaNFCe(f.Aba >= 0 && f.Aba < kAbasListaNFCe ? f.Aba : 0);
    }
    QString ordem = QString::fromLatin1(kOrdensListaNFCe[coluna]);
    if (!ordem.isEmpty()) ordem += f.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    QString situacoes = QStringLiteral(" CASE vm.SITUACAO");
    for (int i = 0; i < kAbasListaNFCe; ++i)
        situacoes += QStringLiteral(" WHEN '%1' THEN '%2'")
                         .arg(QLatin1String(kSituacoesListaNFCe[i]), QLatin1String(kTextosNFCe[i]));
    situacoes += QStringLiteral(" ELSE '' END AS VIRTUAL_SITUACAO");
    // Only the joins the filter or the order read: a month holds tens of thousands of notes,
    // and the sum and the sort pay for every joined row.
    QString juncoes;
    if (coluna == 6) juncoes += QStringLiteral(" left join contas co on co.codigo=vm.fk_caixa");
    if (coluna == 7) juncoes += QStringLiteral(" left join usuarios usu on usu.codigo=vm.fk_usuario");
    if (coluna == 8) juncoes += QStringLiteral(" left join vendedores ve on ve.codigo=vm.fk_vendedor");
    const QString origem =
        QStringLiteral(" from NFCE_MASTER vm") + juncoes + QStringLiteral(" where vm.codigo>0") + filtro;
    // The notes are sorted by their codes alone and read whole only for the rows fetched: the
    // list opens on its first packet without sorting every wide row of the period. The left
    // join keeps the sorted stream outside, so the order holds.
    QString chaves = QStringLiteral("vm.codigo");
    if (coluna == 6) chaves += QStringLiteral(", co.descricao");
    if (coluna == 7) chaves += QStringLiteral(", usu.login, vm.serie");
    if (coluna == 8) chaves += QStringLiteral(", ve.nome, vm.serie");
    c.Sql =
        QStringLiteral(" select VM.*,  pes.razao, co.descricao caixa, ve.nome vendedor, pes.whatsapp, "
                       "pes.email1, usu.login,") +
        situacoes + QStringLiteral(" from (select ") + chaves + origem + ordem +
        QStringLiteral(") lista left join NFCE_MASTER vm on vm.codigo=lista.codigo left join pessoa pes on "
                       "pes.codigo=vm.id_cliente left join contas co on co.codigo=vm.fk_caixa left join "
                       "vendedores ve on ve.codigo=vm.fk_vendedor left join usuarios usu on "
                       "usu.codigo=vm.fk_usuario");
    c.SqlTotal = QStringLiteral("select COALESCE(SUM(vm.TOTAL), 0)") + origem;
    return c;
}

double TotalListaNFCe(data::TConnection& banco, const TConsultaListaNFCe& c) {
    if (c.Vazia) return 0;
    QVariantMap params = c.Params;
    return data::ExecScalar(banco, c.SqlTotal, params).toDouble();
}

QString SqlItensListaNFCe() {
    return QStringLiteral("select VD.*,  PRO.DESCRICAO FROM NFCE_DETALHE VD left join PRODUTO PRO on "
                          "PRO.CODIGO=VD.ID_PRODUTO where FKVENDA=:CODIGO ORDER BY ITEM");
}

} // namespace qelt::nfce
