#include "dados/Execute.h"

#include "core/Segredos.h"
#include "core/ServicoConfiguracoes.h"
#include "core/manutencao/Backup.h"
#include "dados/Dados.h"
#include "dados/DialogosDados.h"
#include "dados/EsquemaArquivos.h"
#include "dados/ExecuteCatalogo.h"
#include "dados/ExecuteSteps.h"
#include "dados/ScriptBanco.h"
#include "finance/cobranca/PastasCobranca.h"
#include "platform/data/Estatisticas.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace qelt::core {

namespace {

// Raised by a column addition whose table is missing: stops the step list.
class EAbortUpgrade : public Exception {
public:
    using Exception::Exception;
};

const int kPassos[] = {500, 501, 502, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514};

// The columns of PESSOA that step 509 lets accept nulls, in its order.
const char* const kColunas509[] = {"IE", "ENDERECO", "NUMERO", "BAIRRO"};

// The tables whose keys come from a generator GEN_<table>_ID (db/schema/111_geradores_atualizacao.sql)
// and their key columns.
struct TChaveGerada {
    const char *tabela, *campo;
};
const TChaveGerada kChavesGeradas[] = {
    {"VENDAS_MASTER", "CODIGO"},
    {"VENDAS_COMPOSICAO", "CODIGO"},
    {"TROCA_PDV", "CODIGO"},
    {"RESUMO_CAIXA", "CODIGO"},
    {"DEVOLUCAO_MASTER", "CODIGO"},
    {"DEVOLUCAO_DETALHE", "CODIGO"},
    {"CAIXA", "CODIGO"},
    {"CONTAS_MOVIMENTO", "CODIGO"},
    {"PESSOA_CONTA", "CODIGO"},
    {"CRECEBER", "CODIGO"},
    {"CPAGAR", "CODIGO"},
    {"CRRECEBIMENTO", "CODIGO"},
    {"CPPAGAMENTO", "CODIGO"},
    {"CRRECEBIMENTO_LOTE", "CODIGO"},
    {"CPPAGAMENTO_LOTE", "CODIGO"},
    {"PESSOA", "CODIGO"},
    {"PRODUTO", "CODIGO"},
    {"PRODUTO_GRADE", "CODIGO"},
    {"PRODUTO_SERIAL", "CODIGO"},
    {"ACERTA_ESTOQUE", "CODIGO"},
    {"COMPRA_GRADE", "CODIGO"},
    {"COMPRA_LOTE", "CODIGO"},
    {"NFCE_MASTER", "CODIGO"},
    {"NFCE_DETALHE", "CODIGO"},
    {"NFCE_CARTA", "CODIGO"},
    {"NFE_MASTER", "CODIGO"},
    {"NFE_DETALHE", "CODIGO"},
    {"NFE_CARTA", "CODIGO"},
    {"NFE_MANIFESTO", "CODIGO"},
    {"NFE_FATURA", "CODIGO"},
    {"NFE_AUTXML", "CODIGO"},
    {"NFE_REFERENCIA", "CODIGO"},
    {"LOG_MASTER", "CODIGO"},
    {"BOLETO_GERENCIADOR", "CODIGO"},
    {"MENSAGEM_ZAP", "CODIGO"},
    {"XML_DETAIL", "CODIGO"},
    {"XMLPRODUTO", "CODIGO"},
    {"XML_DUPLICATA", "CODIGO"},
    {"COMPRA", "ID"},
    {"COMPRA_ITENS", "ID"},
    {"DEVOLUCA_COMPRA_M", "CODIGO"},
    {"DEVOLUCAO_COMPRA_D", "CODIGO"},
    {"SPED", "CODIGO"},
    {"NFCE_DOCUMENTOS", "CODIGO"},
    {"OS_MASTER", "CODIGO"},
    {"OS_DETALHE", "CODIGO"},
    {"OS_IMAGEM", "CODIGO"},
    {"ORCAMENTO", "CODIGO"},
    {"ORCAMENTO_ITEM", "CODIGO"},
    {"SPED_PARTICIPANTES", "CODIGO"},
    {"SPED_PRODUTOS", "CODIGO"},
    {"SPED_UNIDADE", "CODIGO"},
    {"SPED_C100", "CODIGO"},
    {"SPED_C170", "CODIGO"},
    {"SPED_C190", "CODIGO"},
    {"SPED_H005", "CODIGO"},
    {"SPED_H010", "CODIGO"},
    {"CBR_RETORNO", "ID_CBR_RETORNO"},
};

// Columns every writer fills, and the value an older row without one gets.
struct TObrigatoria {
    const char *tabela, *coluna, *valor;
};
const TObrigatoria kObrigatorias[] = {
    {"CAIXA", "EMPRESA", "COALESCE((SELECT MIN(CODIGO) FROM EMPRESA), 1)"},
    {"PLANO", "DC", "'C'"},
    {"NFE_MASTER", "SITUACAO", "'1'"},
};

const char* const kTotalGuardado =
    "SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
    "WHERE RF.RDB$RELATION_NAME = 'VENDAS_FPG' AND RF.RDB$FIELD_NAME = 'TOTAL' AND F.RDB$COMPUTED_BLR IS "
    "NULL";
const char* const kAceitaNulos =
    "SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
    "WHERE RF.RDB$RELATION_NAME = %1 AND RF.RDB$FIELD_NAME = %2 AND COALESCE(RF.RDB$NULL_FLAG, "
    "F.RDB$NULL_FLAG, "
    "0) = 0";
const char* const kTrigramasProntos = "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                      "'PESSOA_TRIGRAMA' AND RDB$FIELD_NAME = "
                                      "'SUFIXO'";
const char* const kCaixaTrigrama =
    "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CAIXA_TRIGRAMA'";
const char* const kTemLista =
    "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ESQUEMA_APLICADO'";

} // namespace

QString TfrmExecute::marcaEsquema(const QString& versao) {
    // the program's schema: a new file or script statement in a later program checks again
    static const QString programa = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (const QString& nome : QDir(QStringLiteral(":/esquema")).entryList(QDir::Files, QDir::Name))
            h.addData((nome + u'\n').toUtf8());
        for (const QString& sql : MemoNovo())
            h.addData((sql + u'\n').toUtf8());
        return QString::fromLatin1(h.result().toHex().left(20));
    }();
    return versao + u' ' + programa;
}

const QStringList& TfrmExecute::MemoNovo() {
    static const QStringList script = {
        "CREATE TABLE NFE_AUTXML (CODIGO INTEGER NOT NULL, CNPJ VARCHAR(30), FKNFE INTEGER);",
        "CREATE TABLE TROCA_PDV (CODIGO INTEGER NOT NULL, FK_VENDA INTEGER, LOTE_PDV INTEGER, VALOR_APG "
        "DECIMAL(15,2), DATE_TROCA DATE, HORA_TROCA TIME, OPERADOR INTEGER, FK_CLIENTE VARCHAR(200));",
        "ALTER DOMAIN RDB$507069 TYPE NUMERIC(18,3);",
        "ALTER DOMAIN RDB$852 TYPE VARCHAR(150) CHARACTER SET NONE;",
        "ALTER DOMAIN RDB$853 TYPE VARCHAR(150) CHARACTER SET NONE;",
        "ALTER DOMAIN RDB$5620 TYPE VARCHAR(150) CHARACTER SET NONE;",
        "ALTER DOMAIN RDB$367613 TYPE VARCHAR(8) CHARACTER SET NONE;",
        "ALTER DOMAIN RDB$23140 TYPE NUMERIC(15,2);",
        "ALTER DOMAIN RDB$23141 TYPE NUMERIC(15,2);",
        "ALTER DOMAIN RDB$23142 TYPE NUMERIC(15,2);",
        "ALTER DOMAIN RDB$23143 TYPE NUMERIC(15,2);",
        "ALTER DOMAIN RDB$29416 TYPE NUMERIC(15,2);",
        "ALTER DOMAIN RDB$23131 TYPE NUMERIC(15,2);",
        "ALTER DOMAIN RDB$368842 TYPE NUMERIC(15,4);",
        "ALTER DOMAIN RDB$29415 TYPE NUMERIC(15,4);",
        "ALTER DOMAIN RDB$793 TYPE VARCHAR(100);",
        "ALTER DOMAIN RDB$5620 TYPE VARCHAR(180) CHARACTER SET NONE;",
        "ALTER TABLE OS_MASTER ADD HORA_ENTRADA TIME;",
        "ALTER TABLE OS_MASTER ADD ACESSORIOS BLOB SUB_TYPE 1 SEGMENT SIZE 32 CHARACTER SET NONE;",
        "ALTER TABLE OS_MASTER ADD RETIRADO_POR VARCHAR(100);",
        "ALTER TABLE OS_MASTER ADD ANDAMENTO VARCHAR(100);",
    };
    return script;
}

TfrmExecute::TfrmExecute(TDados& dados, QObject* parent) : QObject(parent), dados_(dados) {
    data::TConnection& conn = dados_.Conexao;
    // One transaction for the start's own reads: the catalogue, the script's pending part,
    // the version and the steps' checks; the creator's, when it holds one open. Statements of
    // the script, when any is pending, still run each on its own between a commit and a new
    // start.
    conn.Open();
    criador_ = conn.InTransaction();
    conn.StartTransaction();
    std::optional<QString> versao;
    try {
        // the version first (a database without it still gets the script): it tells which
        // tables' columns the steps will check, read with the user tables in one query
        QString conferido;
        try {
            data::TQuery q(&conn);
            q.SetSQL("SELECT FIRST 1 VERSAO, ESQUEMA_CONFERIDO FROM CONFIG");
            q.Open();
            versao = q.Fields(0).AsString();
            conferido = q.Fields(1).AsString();
        } catch (const data::EDatabaseError&) {
            try {
                versao = versaoConfig(); // a database before the column
            } catch (const std::exception&) {
            }
        }
        // this run's or an earlier run's full pass left the database at this version and this
        // program's schema
        if (versao && ((!dados_.EsquemaConferido.isEmpty() && *versao == dados_.EsquemaConferido) ||
                       (!conferido.isEmpty() && conferido == marcaEsquema(*versao)))) {
            conn.Rollback();
            VerificaVersaoDB = *versao;
            Versao_Atualizacao = QStringLiteral("514");
            JaConferido = true;
            return;
        }
        QStringList tabelas, colunas;
        TCatalogo::NomesDoScript(MemoNovo(), tabelas, colunas);
        if (versao && versao->toInt() >= 433) {
            for (int i = 0; i < kQtdeColunasNovas; ++i)
                if (*versao < QString::number(kColunasNovas[i].passo)) { // as the steps compare
                    tabelas << kColunasNovas[i].tabela;
                    colunas << kColunasNovas[i].coluna;
                }
            if (*versao < QStringLiteral("509")) { // the not-null flags step 509 checks
                tabelas << QStringLiteral("PESSOA");
                for (const char* coluna : kColunas509)
                    colunas << QString::fromLatin1(coluna);
            }
        }
        catalogo_ =
            std::make_unique<TCatalogo>(conn, tabelas, colunas, TCatalogo::DominiosDoScript(MemoNovo()));
        const QStringList pendentes = ScriptPendente(catalogo(), MemoNovo());
        if (!pendentes.isEmpty()) {
            copiaAntes();
            escreveu_ = true;
            encerraLeituras();
            executaScript(pendentes);
            conn.StartTransaction();
            versao.reset(); // read again after the script's commits, as before
        }
    } catch (...) {
        conn.Rollback();
        if (!falhaCopia_.isEmpty()) {
            Terminate_sistema = true;
            Terminate_Erro = falhaCopia_;
            return;
        }
        throw;
    }
    bool aberta = true; // this creation's transaction, until the steps or the legacy path take over
    try {
        Terminate_sistema = false;
        VerificaVersaoDB = versao ? *versao : versaoConfig();
        aberta = false;
        if (VerificaVersaoDB.toInt() >= 433) {
            listaDePassos();
        } else {
            encerraLeituras();
            legado();
        }
    } catch (const std::exception&) {
        // the creation never raises to its creator: the results stay as they are, but a
        // database left unchanged for want of its backup is not opened as if upgraded
        if (!falhaCopia_.isEmpty()) {
            Terminate_sistema = true;
            Terminate_Erro = falhaCopia_;
        }
    }
    if (aberta) conn.Rollback();
}

TfrmExecute::~TfrmExecute() {
    FimAtualizaTela();
}

QString TfrmExecute::versaoConfig() {
    return data::ExecScalar(dados_.Conexao, "SELECT VERSAO FROM CONFIG").toString();
}

void TfrmExecute::ExecuteScript() {
    executaScript(ScriptPendente(dados_.Conexao, MemoNovo()));
}

void TfrmExecute::executaScript(const QStringList& pendentes) {
    // Only what the catalogue does not show as applied runs; a statement may still fail
    // (an old database's own shape), and failures are ignored.
    for (const QString& statement : pendentes) {
        try {
            QString sql = statement;
            sql.chop(1); // the terminator belongs to the script, not to the statement
            data::ExecStatement(dados_.Conexao, sql);
        } catch (const std::exception&) {
        }
    }
}

void TfrmExecute::legado() {
    copiaAntes();
    ExecuteScript();
    data::ExecStatement(dados_.Conexao, "UPDATE CONFIG SET DATA_ATUALIZACAO=:DATA",
                        {{"DATA", dados_.Contexto().Relogio().AgoraLocal()}});
    data::ExecStatement(dados_.Conexao, "UPDATE CONFIG SET VERSAO =:VERSAO", {{"VERSAO", 434}});
    Terminate_sistema = true;
    Terminate_Erro.clear();
    Versao_Atualizacao = VerificaVersaoDB;
}

void TfrmExecute::listaDePassos() {
    data::TConnection& conn = dados_.Conexao;
    // the creation opens the transaction and has just read the version in it
    if (!conn.InTransaction()) {
        conn.StartTransaction();
        VerificaVersaoDB = versaoConfig();
    }
    try {
        // the columns of the tables the steps still to run add to, read at once
        catalogo().CarregaColunas(tabelasDosPassos(VerificaVersaoDB));
        for (const int passo : kPassos) {
            if (!(VerificaVersaoDB < QString::number(passo))) continue; // compared as text
            switch (passo) {
            case 500:
                passo500();
                break;
            case 501:
                passo501();
                break;
            case 502:
                passo502();
                break;
            case 509:
                passo509();
                break;
            default:
                adicionaColunas(passo);
                break;
            }
        }
        confereFinal();
        totalPagamentoCalculado();
        colunasObrigatorias();
        geradoresDasChaves();
        buscaPorTrigramas();
        buscaNoCaixa();
        arquivosDoEsquema();
        pastasRelativas();
        const QString versaoDepois = conferencia_ ? conferencia_->versao : versaoConfig();
        if (!escreveu_ && conferencia_) guardaConferencia(versaoDepois);
        Versao_Atualizacao = "514";
        conn.Commit();
        // an upgrade that wrote made indexes (and may follow a restore): planned from here on
        // with what the tables hold; the upgrade is whole without them
        if (escreveu_) data::AtualizaEstatisticasDepois(conn);
        dados_.EsquemaConferido = versaoDepois;
        FimAtualizaTela();
        avisaFim();
    } catch (const std::exception& e) {
        // the step list's own transaction; the creator's, holding reads only, is its own
        if (criador_)
            conn.Rollback();
        else
            while (conn.InTransaction())
                conn.Rollback();
        Terminate_sistema = true;
        Terminate_Erro = QString::fromUtf8(e.what());
        if (!BackupAntes.isEmpty())
            Terminate_Erro +=
                QStringLiteral("\r\n\r\nO comando que falhou foi desfeito; o que veio antes dele fica e a "
                               "atualização continua de onde parou no próximo início. O backup "
                               "de antes da atualização está em %1.")
                    .arg(QDir::toNativeSeparators(BackupAntes));
        ui::ShowError(Terminate_Erro);
    }
}

QStringList TfrmExecute::tabelasDosPassos(const QString& versao) {
    QStringList tabelas;
    for (int i = 0; i < kQtdeColunasNovas; ++i)
        if (versao < QString::number(kColunasNovas[i].passo)) tabelas << kColunasNovas[i].tabela; // as text
    return tabelas;
}

void TfrmExecute::inicioProgresso() {
    const QString versao = versaoConfig().remove('.');
    const QString next = QString::number(versao.toInt() + 1);
    vMSG1 = "Aguarde.... Atualizando " + next.mid(0, 1) + "." + next.mid(1, 1) + "." + next.mid(2, 1) + "." +
            next.mid(3, 1);
    vQTDE = 1;
    IniciaAtualizaTela();
    vMSG2 = "INICIANDO ATUALIZAÇÃO DA BASE DE DADOS";
    AtualizaMSG();
    AtualizaBarra();
}

void TfrmExecute::adicionaColunas(int passo) {
    for (int i = 0; i < kQtdeColunasNovas; ++i) {
        const TColunaNova& c = kColunasNovas[i];
        if (c.passo == passo) AdicionaCampo(c.tabela, c.coluna, c.tipo);
    }
}

void TfrmExecute::passo500() {
    transacaoPropria();
    inicioProgresso();
    adicionaColunas(500);
    GravaVersao("500");
}

void TfrmExecute::passo501() {
    transacaoPropria();
    inicioProgresso();
    data::TQuery& terminal = dados_.qryTerminal;
    if (terminal.Active() && !terminal.IsEmpty() && terminal.FindField("PDV") &&
        terminal.FieldByName("PDV").AsString() == "S") {
        const data::TQuery& config = dados_.qryConfig;
        const bool semToken =
            !config.Active() || config.IsEmpty() || config.FieldByName("TOKEN").AsString().isEmpty();
        if (semToken)
            ExecutaSeExisteCampo("VENDAS_TERMINAIS", "PDV", "update vendas_terminais set PDV = 'N' ");
        else
            ExecutaSeExisteCampo("VENDAS_TERMINAIS", "EXIBE_F5",
                                 "update vendas_terminais set EXIBE_F5 = 'S', EXIBE_F4 = 'S' ");
    }
    data::TQuery& empresa = dados_.qryEmpresa;
    if (empresa.Active() && !empresa.IsEmpty() && !empresa.FieldByName("CODIGO").IsNull()) {
        data::TQuery& config = dados_.qryConfig;
        config.Close();
        config.ParamByName("EMPRESA").SetAsInteger(empresa.FieldByName("CODIGO").AsInteger());
        config.Open();
        if (!config.IsEmpty() && config.FieldByName("LOGOMARCA").AsString().isEmpty()) {
            copiaAntes();
            data::ExecStatement(dados_.Conexao,
                                "UPDATE VENDAS_PARAMETROS SET LOGOMARCA = :L WHERE EMPRESA = :E",
                                {{"L", QStringLiteral("C:\\Sistema\\Img\\logo.bmp")},
                                 {"E", empresa.FieldByName("CODIGO").AsInteger()}});
        }
    }
    GravaVersao("501");
}

void TfrmExecute::passo502() {
    transacaoPropria();
    data::TQuery& parametro = dados_.qryParametro;
    parametro.Close();
    parametro.Open();
    const QString criou = parametro.FieldByName("CRIOU_GERADOR").AsString();
    if (criou == "N" || criou.isEmpty()) {
        std::exception_ptr falha;
        try {
            grava("CREATE SEQUENCE GEN_VENDAS_DETALHE_ID");
            commitERecomeca();
            const int maior =
                data::ExecScalar(dados_.Conexao, "select coalesce(max(codigo),0) codigo from vendas_detalhe")
                    .toInt();
            grava("ALTER SEQUENCE GEN_VENDAS_DETALHE_ID RESTART WITH " + QString::number(maior));
            commitERecomeca();
        } catch (...) {
            falha = std::current_exception();
        }
        grava(
            "CREATE OR ALTER TRIGGER VENDAS_DETALHE_BI FOR VENDAS_DETALHE ACTIVE BEFORE INSERT POSITION 0 AS "
            "BEGIN IF (NEW.CODIGO IS NULL) THEN NEW.CODIGO = GEN_ID(GEN_VENDAS_DETALHE_ID, 1); END");
        commitERecomeca();
        parametro.Close();
        parametro.Open();
        parametro.Edit();
        parametro.FieldByName("CRIOU_GERADOR").SetAsString("S");
        parametro.Post();
        commitERecomeca();
        if (falha) std::rethrow_exception(falha);
    }
    GravaVersao("502");
}

void TfrmExecute::passo509() {
    // the four flags read together (with the catalogue at the creation, when it named them):
    // dropping one leaves the others as they were, and no earlier step changes them
    QSet<QString> obrigatorias;
    bool lidas = true;
    for (const char* coluna : kColunas509) {
        const std::optional<bool> obrigatoria = catalogo().Obrigatoria("PESSOA", QString::fromLatin1(coluna));
        lidas = lidas && obrigatoria.has_value();
        if (obrigatoria.value_or(false)) obrigatorias.insert(QString::fromLatin1(coluna));
    }
    if (!lidas) {
        obrigatorias.clear();
        data::TQuery q(&dados_.Conexao);
        q.SetSQL(
            "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PESSOA' AND "
            "RDB$FIELD_NAME IN ('IE', 'ENDERECO', 'NUMERO', 'BAIRRO') AND COALESCE(RDB$NULL_FLAG, 0) = 1");
        for (q.Open(); !q.Eof(); q.Next())
            obrigatorias.insert(q.Fields(0).AsString());
    }
    for (const char* coluna : kColunas509) {
        if (!obrigatorias.contains(QString::fromLatin1(coluna))) continue;
        const QString sql =
            QStringLiteral("ALTER TABLE PESSOA ALTER %1 DROP NOT NULL").arg(QLatin1String(coluna));
        vMSG2 = '"' + sql + '"';
        IniciaAtualizaTela();
        AtualizaBarra();
        AtualizaMSG();
        executaPasso(sql);
    }
}

void TfrmExecute::confereFinal() {
    // Each question as a column of one row: on an up-to-date database the later steps then
    // cost one statement instead of one each. The names are the steps' own constants.
    QStringList colunas = {QString::fromLatin1(kTotalGuardado), QString::fromLatin1(kTrigramasProntos),
                           QString::fromLatin1(kCaixaTrigrama), QString::fromLatin1(kTemLista)};
    QSet<QString> geradores;
    for (const TChaveGerada& c : kChavesGeradas)
        geradores.insert(QStringLiteral("GEN_%1_ID").arg(QLatin1String(c.tabela)));
    // one pass over the GEN_ names, each looked for in a text: a long IN list costs more
    colunas << "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_' AND "
               "POSITION(',' || TRIM(RDB$GENERATOR_NAME) || ',' IN '," +
                   QStringList(geradores.cbegin(), geradores.cend()).join(u',') + ",') > 0";
    colunas << QStringLiteral("SELECT FIRST 1 VERSAO FROM CONFIG");
    for (const TObrigatoria& o : kObrigatorias)
        colunas << QString::fromLatin1(kAceitaNulos)
                       .arg(u'\'' + QLatin1String(o.tabela) + u'\'', u'\'' + QLatin1String(o.coluna) + u'\'');
    data::TQuery q(&dados_.Conexao);
    q.SetSQL("SELECT (" + colunas.join(QStringLiteral("), (")) + ") FROM RDB$DATABASE");
    q.Open();
    TConferencia c;
    c.totalGuardado = q.Fields(0).AsInteger() > 0;
    c.trigramasProntos = q.Fields(1).AsInteger() > 0;
    c.caixaTrigrama = q.Fields(2).AsInteger() > 0;
    c.temLista = q.Fields(3).AsInteger() > 0;
    c.geradoresCompletos = q.Fields(4).AsInteger() == geradores.size();
    c.versao = q.Fields(5).AsString();
    int i = 6;
    for (const TObrigatoria& o : kObrigatorias)
        if (q.Fields(i++).AsInteger() > 0)
            c.aceitamNulos.insert(QLatin1String(o.tabela) + u'.' + QLatin1String(o.coluna));
    conferencia_ = c;
}

void TfrmExecute::totalPagamentoCalculado() {
    // The payment line's amount is what was handed over less the change; a database whose lines
    // still store it (no program writes it any more) gets the computed column in its place.
    const bool guardada = conferencia_ ? conferencia_->totalGuardado
                                       : data::ExecScalar(dados_.Conexao, kTotalGuardado).toInt() > 0;
    if (!guardada) return;
    for (const char* sql :
         {"ALTER TABLE VENDAS_FPG DROP TOTAL",
          "ALTER TABLE VENDAS_FPG ADD TOTAL COMPUTED BY (COALESCE(VALOR, 0) - COALESCE(TROCO, 0))"}) {
        vMSG2 = '"' + QString::fromLatin1(sql) + '"';
        IniciaAtualizaTela();
        AtualizaBarra();
        AtualizaMSG();
        executaPasso(QString::fromLatin1(sql));
        commitERecomeca(); // the new column takes the dropped one's name only once the drop is committed
    }
}

void TfrmExecute::colunasObrigatorias() {
    // Columns every writer fills: an older database's rows without them get the value a new row
    // would, and the column then refuses nulls.
    for (const TObrigatoria& o : kObrigatorias) {
        const QString tabela = QString::fromLatin1(o.tabela), coluna = QString::fromLatin1(o.coluna);
        const bool aceitaNulos =
            conferencia_ ? conferencia_->aceitamNulos.contains(tabela + '.' + coluna)
                         : data::ExecScalar(dados_.Conexao, QString::fromLatin1(kAceitaNulos).arg(":T", ":C"),
                                            {{"T", tabela}, {"C", coluna}})
                                   .toInt() > 0;
        if (!aceitaNulos) continue;
        for (const QString& sql :
             {QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL")
                  .arg(tabela, coluna, QLatin1String(o.valor)),
              QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(tabela, coluna)}) {
            vMSG2 = '"' + sql + '"';
            IniciaAtualizaTela();
            AtualizaBarra();
            AtualizaMSG();
            executaPasso(sql);
            commitERecomeca(); // the flag is checked against rows already filled
        }
    }
}

void TfrmExecute::geradoresDasChaves() {
    // A generator the database lacks starts past the keys its table already holds; one that
    // exists is left as it is (the draws step past keys written by hand).
    // the database's generators read once: a statement for each cost more than the rest of the step
    if (conferencia_ && conferencia_->geradoresCompletos) return;
    QSet<QString> existentes;
    {
        data::TQuery q(&dados_.Conexao);
        q.SetSQL("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH "
                 "'GEN_'");
        for (q.Open(); !q.Eof(); q.Next())
            existentes.insert(q.Fields(0).AsString());
    }
    QStringList faltam;
    for (const TChaveGerada& c : kChavesGeradas) {
        const QString gerador = QStringLiteral("GEN_%1_ID").arg(QLatin1String(c.tabela));
        if (!existentes.contains(gerador)) faltam << gerador;
    }
    if (faltam.isEmpty()) return;
    for (const QString& gerador : faltam) {
        const QString sql = "CREATE SEQUENCE " + gerador;
        vMSG2 = '"' + sql + '"';
        IniciaAtualizaTela();
        AtualizaBarra();
        AtualizaMSG();
        executaPasso(sql);
    }
    commitERecomeca(); // a generator is drawn from once its creation is committed
    for (const TChaveGerada& c : kChavesGeradas) {
        const QString gerador = QStringLiteral("GEN_%1_ID").arg(QLatin1String(c.tabela));
        if (!faltam.contains(gerador)) continue;
        qint64 maior = 0;
        try {
            maior =
                data::ExecScalar(dados_.Conexao, QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                                     .arg(QLatin1String(c.campo), QLatin1String(c.tabela)))
                    .toLongLong();
        } catch (const data::EDatabaseError&) {
            continue; // a table this database never had: its generator starts at the beginning
        }
        if (maior > 0)
            data::ExecScalar(dados_.Conexao, QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE")
                                                 .arg(gerador, QString::number(maior)));
    }
}

void TfrmExecute::buscaPorTrigramas() {
    // The tables the searches inside a text read, made and filled once, as a database made
    // from the schema files has them; a database of the earlier pieces tables loses those.
    const auto existe = [this](const char* catalogo, const char* coluna, const QString& nome) {
        return data::ExecScalar(dados_.Conexao,
                                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :N")
                                    .arg(QLatin1String(catalogo), QLatin1String(coluna)),
                                {{"N", nome}})
                   .toInt() > 0;
    };
    if (conferencia_ && conferencia_->trigramasProntos) return;
    // the tables of one row per distinct group of three, before the starts of the text
    const bool porGrupos = existe("RDB$RELATIONS", "RDB$RELATION_NAME", QStringLiteral("PESSOA_TRIGRAMA"));
    if (porGrupos &&
        data::ExecScalar(dados_.Conexao, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                                        "RDB$RELATION_NAME = 'PESSOA_TRIGRAMA' AND "
                                                        "RDB$FIELD_NAME = 'SUFIXO'"))
                .toInt() > 0)
        return;
    struct TAnterior {
        const char *catalogo, *coluna, *nome, *sql;
    };
    static const TAnterior kAnteriores[] = {
        {"RDB$TRIGGERS", "RDB$TRIGGER_NAME", "PESSOA_BUSCA_AIU", "DROP TRIGGER PESSOA_BUSCA_AIU"},
        {"RDB$TRIGGERS", "RDB$TRIGGER_NAME", "PESSOA_BUSCA_AD", "DROP TRIGGER PESSOA_BUSCA_AD"},
        {"RDB$TRIGGERS", "RDB$TRIGGER_NAME", "PRODUTO_BUSCA_AIU", "DROP TRIGGER PRODUTO_BUSCA_AIU"},
        {"RDB$TRIGGERS", "RDB$TRIGGER_NAME", "PRODUTO_BUSCA_AD", "DROP TRIGGER PRODUTO_BUSCA_AD"},
        {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "PESSOA_BUSCA_REFAZ", "DROP PROCEDURE PESSOA_BUSCA_REFAZ"},
        {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "PESSOA_BUSCA_POE", "DROP PROCEDURE PESSOA_BUSCA_POE"},
        {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "PRODUTO_BUSCA_REFAZ", "DROP PROCEDURE PRODUTO_BUSCA_REFAZ"},
        {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "PRODUTO_BUSCA_POE", "DROP PROCEDURE PRODUTO_BUSCA_POE"},
        {"RDB$RELATIONS", "RDB$RELATION_NAME", "PESSOA_BUSCA", "DROP TABLE PESSOA_BUSCA"},
        {"RDB$RELATIONS", "RDB$RELATION_NAME", "PRODUTO_BUSCA", "DROP TABLE PRODUTO_BUSCA"},
        {"RDB$INDICES", "RDB$INDEX_NAME", "IX_PESSOA_FANTASIA_DESC", "DROP INDEX IX_PESSOA_FANTASIA_DESC"},
        {"RDB$INDICES", "RDB$INDEX_NAME", "IX_PESSOA_ENDERECO_DESC", "DROP INDEX IX_PESSOA_ENDERECO_DESC"},
        {"RDB$INDICES", "RDB$INDEX_NAME", "IX_PESSOA_MUNICIPIO_DESC", "DROP INDEX IX_PESSOA_MUNICIPIO_DESC"},
        {"RDB$INDICES", "RDB$INDEX_NAME", "IX_TRANSPORTADORA_NOME", "DROP INDEX IX_TRANSPORTADORA_NOME"},
    };
    static const char* const kTabelas[] = {"PESSOA", "PRODUTO", "TRANSPORTADORA"};
    QStringList comandos;
    for (const TAnterior& a : kAnteriores)
        if (existe(a.catalogo, a.coluna, QLatin1String(a.nome))) comandos << QString::fromLatin1(a.sql);
    for (const char* t : kTabelas) {
        const QString tabela = QLatin1String(t) + QStringLiteral("_TRIGRAMA");
        for (const QString& gatilho : {tabela + "_AIU", tabela + "_AD"})
            if (existe("RDB$TRIGGERS", "RDB$TRIGGER_NAME", gatilho)) comandos << "DROP TRIGGER " + gatilho;
        for (const QString& proc : {tabela + "_REFAZ", tabela + "_POE"})
            if (existe("RDB$PROCEDURES", "RDB$PROCEDURE_NAME", proc)) comandos << "DROP PROCEDURE " + proc;
        if (existe("RDB$RELATIONS", "RDB$RELATION_NAME", tabela)) comandos << "DROP TABLE " + tabela;
    }
    if (existe("RDB$FUNCTIONS", "RDB$FUNCTION_NAME", QStringLiteral("BUSCA_DOBRA")))
        comandos << "DROP FUNCTION BUSCA_DOBRA";
    if (!comandos.isEmpty()) comandos << QStringLiteral("COMMIT");
    QFile arquivo(QStringLiteral(":/db/111_busca_atualizacao.sql"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Script da busca não encontrado."));
    comandos << ComandosDoScript(QString::fromUtf8(arquivo.readAll()));
    executaComandos(comandos);
}

void TfrmExecute::buscaNoCaixa() {
    // the cash book's groups, made and filled once, as a database made from the schema files
    if (conferencia_ ? conferencia_->caixaTrigrama
                     : data::ExecScalar(dados_.Conexao, kCaixaTrigrama).toInt() > 0)
        return;
    QFile arquivo(QStringLiteral(":/db/114_busca_caixa_atualizacao.sql"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Script da busca não encontrado."));
    executaComandos(ComandosDoScript(QString::fromUtf8(arquivo.readAll())));
}

void TfrmExecute::executaComandos(const QStringList& comandos) {
    for (const QString& sql : comandos) {
        if (sql.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
            commitERecomeca(); // what follows uses the objects just made
            continue;
        }
        vMSG2 = '"' + sql.section('\n', 0, 0) + '"';
        IniciaAtualizaTela();
        AtualizaBarra();
        AtualizaMSG();
        // a body's ":NAME" would be taken for a value to bind; inside a text it is left alone
        if (sql.contains(':'))
            executaPasso("EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT '" + QString(sql).replace('\'', "''") +
                         "'; END");
        else
            executaPasso(sql);
    }
    commitERecomeca();
}

void TfrmExecute::arquivosDoEsquema() {
    // The schema files the program carries, each run once on a database that lacks it, in the
    // files' order, and then listed as applied; what exists is passed over. The column helper
    // the files call is made for the run and dropped after it, as the files do.
    static const QString kLista = QStringLiteral("114_esquema_aplicado.sql");
    static const QString kAjuda = QStringLiteral("005_colunas.sql"), kFim = QStringLiteral("999_fim.sql");
    data::TConnection& conn = dados_.Conexao;
    const bool temLista =
        conferencia_ ? conferencia_->temLista : data::ExecScalar(conn, kTemLista).toInt() > 0;
    QSet<QString> aplicados;
    if (temLista) {
        data::TQuery q(&conn);
        q.SetSQL("SELECT TRIM(ARQUIVO) FROM ESQUEMA_APLICADO");
        for (q.Open(); !q.Eof(); q.Next())
            aplicados.insert(q.Fields(0).AsString());
    }
    QStringList pendentes;
    for (const QString& nome : QDir(QStringLiteral(":/esquema")).entryList(QDir::Files, QDir::Name))
        if (nome != kAjuda && nome != kFim && !aplicados.contains(nome)) pendentes << nome;
    if (pendentes.isEmpty()) return;
    copiaAntes();
    transacaoPropria();
    if (!temLista) {
        pendentes.removeOne(kLista);
        QSet<QString> lista;
        arquivoDoEsquema(kLista, lista); // listed below, with the others
        pendentes.prepend(kLista);
    }
    QSet<QString> criadas; // a table one file makes may get its rows from a later one
    arquivoDoEsquema(kAjuda, criadas);
    for (const QString& nome : pendentes)
        if (arquivoDoEsquema(nome, criadas)) {
            data::ExecStatement(conn, "INSERT INTO ESQUEMA_APLICADO (ARQUIVO) VALUES (:A)", {{"A", nome}});
            Feito << nome;
            commitERecomeca();
        }
    arquivoDoEsquema(kFim, criadas);
}

bool TfrmExecute::arquivoDoEsquema(const QString& nome, QSet<QString>& criadas) {
    QFile arquivo(QStringLiteral(":/esquema/") + nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Arquivo do esquema não encontrado: %1").arg(nome));
    data::TConnection& conn = dados_.Conexao;
    bool inteiro = true;
    for (const QString& comando : ComandosDoScript(QString::fromUtf8(arquivo.readAll()))) {
        if (comando.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
            commitERecomeca();
            continue;
        }
        try {
            const std::optional<QString> sql = ComandoDoEsquema(conn, comando, criadas);
            if (!sql) continue;
            vMSG2 = '"' + sql->section('\n', 0, 0) + '"';
            IniciaAtualizaTela();
            AtualizaBarra();
            AtualizaMSG();
            // a body's ":NAME" would be taken for a value to bind
            if (sql->contains(':'))
                executaPasso("EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT '" +
                             QString(*sql).replace('\'', "''") + "'; END");
            else
                executaPasso(*sql);
            if (ComandoDeDefinicao(*sql)) commitERecomeca();
        } catch (const data::EDatabaseError& e) {
            // this database's own shape refuses it (rows a new key finds repeated, say): the
            // rest goes on, and the file is tried again at the next start
            log(QStringLiteral("FALHOU ") + nome + u' ' + QString::fromUtf8(e.what()));
            inteiro = false;
            if (!conn.InTransaction()) conn.StartTransaction(); // a refused commit ends its transaction
        }
    }
    commitERecomeca();
    return inteiro;
}

TCatalogo& TfrmExecute::catalogo() {
    if (!catalogo_) catalogo_ = std::make_unique<TCatalogo>(dados_.Conexao);
    return *catalogo_;
}

bool TfrmExecute::ExisteCampo(const QString& tabela, const QString& campo) {
    if (pendentes_.contains(tabela.toUpper() + "." + campo.toUpper())) return true;
    return catalogo().ExisteColuna(tabela, campo);
}

void TfrmExecute::AdicionaCampo(const QString& tabela, const QString& campo, const QString& tipo) {
    if (!catalogo().ExisteTabela(tabela)) {
        vMSG2 = "TABLE " + tabela.toUpper() + " NOT EXISTS  LAST VERSION " + versaoConfig();
        IniciaAtualizaTela();
        // The progress text names the missing table; the error box shows the same.
        throw EAbortUpgrade(vMSG2);
    }
    if (ExisteCampo(tabela, campo)) return;
    const QString sql = "ALTER TABLE " + tabela + " ADD " + campo + " " + tipo;
    vMSG2 = '"' + sql + '"';
    IniciaAtualizaTela();
    AtualizaBarra();
    AtualizaMSG();
    executaPasso(sql);
    pendentes_.insert(tabela.toUpper() + "." + campo.toUpper());
}

void TfrmExecute::ExecutaSeExisteCampo(const QString& tabela, const QString& campo, const QString& sql) {
    if (!ExisteCampo(tabela, campo)) return;
    vMSG2 = sql;
    try {
        executaPasso(sql);
    } catch (const std::exception&) {
    }
}

void TfrmExecute::guardaConferencia(const QString& versao) {
    // a pass that wrote nothing: the next start at this version skips the checks
    try {
        data::ExecStatement(
            dados_.Conexao,
            "UPDATE CONFIG SET ESQUEMA_CONFERIDO = :M WHERE ESQUEMA_CONFERIDO IS DISTINCT FROM :M",
            {{"M", marcaEsquema(versao)}});
    } catch (const data::EDatabaseError&) {
        // a database before the column: it is added by the schema files
    }
}

void TfrmExecute::executaPasso(const QString& sql) {
    copiaAntes();
    ++comandos_;
    escreveu_ = true;
    conferencia_.reset();
    transacaoPropria();
    log(sql);
    grava(sql);
}

void TfrmExecute::grava(const QString& sql) {
    copiaAntes();
    data::ExecStatement(dados_.Conexao, sql);
}

void TfrmExecute::encerraLeituras() {
    dados_.Conexao.Commit();
    if (std::exchange(criador_, false)) dados_.Conexao.Commit();
}

void TfrmExecute::transacaoPropria() {
    // a step that writes commits on its own: the creator's reads end here, and the step
    // list goes on in a transaction of its own
    if (!criador_) return;
    encerraLeituras();
    dados_.Conexao.StartTransaction();
}

void TfrmExecute::commitERecomeca() {
    escreveu_ = true;
    conferencia_.reset();
    dados_.Conexao.Commit();
    dados_.Conexao.StartTransaction();
}

void TfrmExecute::GravaVersao(const QString& versao) {
    escreveu_ = true;
    conferencia_.reset();
    FVERSAODB = versao;
    VerificaVersaoDB = versao;
    // The step's work is committed first; the version then goes in a transaction of its own.
    dados_.Conexao.Commit();
    try {
        data::ExecStatement(dados_.Conexao, "update config set VERSAO = :param", {{"param", versao.toInt()}});
    } catch (const std::exception&) {
        // the step runs again at the next start and finds its work done
    }
    FimAtualizaTela();
    dados_.Conexao.StartTransaction();
}

void TfrmExecute::copiaAntes() {
    // the program's own backup, before anything of the shop's file changes: a failed backup
    // stops the upgrade with the database as it was
    if (std::exchange(copiado_, true)) return;
    const QString pastaPrograma = os::ProgramFolder();
    const QString pasta = PastaBackup(pastaPrograma, QString());
    const QDateTime agora = dados_.Contexto().Relogio().AgoraLocal();
    // to the second: a later start's backup never takes the place of this one
    QString nome = QStringLiteral("Backup antes da atualização - %1 - %2")
                       .arg(QFileInfo(dados_.Conexao.Params().Database).completeBaseName(),
                            agora.toString(QStringLiteral("dd.MM.yyyy hh mm ss")));
    nome.replace('/', '-').replace('\\', '-');
    DialogosDados().ProgressoAbre(
        QStringLiteral("Backup antes da atualização do banco de dados"),
        QStringLiteral("Copiando o banco de dados para %1...").arg(QDir::toNativeSeparators(pasta)), 1);
    try {
        TConfigBackup config =
            TConfigBackup::Le(QDir(pastaPrograma).filePath(QStringLiteral("Instalacao.ini")),
                              [this](const QString& s) { return dados_.Crypt("D", s); });
        config.FtpServidor.clear(); // the sign-in does not wait on the cloud
        config.ArquivoChave = ArquivoChaveInstalacao(pastaPrograma);
        TBackup backup(TBackup::TAntesDaAtualizacao{}, dados_.Conexao.Params(), std::move(config));
        backup.Log = [](const QString& linha) { DialogosDados().ProgressoTexto(linha); };
        BackupAntes = backup.Executa(pasta, nome).Zip;
    } catch (const std::exception& e) {
        falhaCopia_ = QStringLiteral("O backup antes da atualização do banco de dados falhou:\r\n%1\r\n\r\n"
                                     "A atualização não foi feita e o banco de dados ficou como estava. "
                                     "Corrija a causa (espaço em disco, a pasta %2) e abra o programa de "
                                     "novo.")
                          .arg(QString::fromUtf8(e.what()), QDir::toNativeSeparators(pasta));
        DialogosDados().ProgressoFecha();
        progresso_ = false;
        throw Exception(falhaCopia_);
    }
    if (progresso_)
        DialogosDados().ProgressoAbre(vMSG1, vMSG2, vQTDE);
    else
        DialogosDados().ProgressoFecha();
}

void TfrmExecute::pastasRelativas() {
    // folders an older version kept absolute under its own folder follow the program
    bool mudou = false;
    const auto antes = [this, &mudou] {
        copiaAntes();
        transacaoPropria();
        escreveu_ = true;
        conferencia_.reset();
        mudou = true;
    };
    PastasFora = TServicoConfiguracoes::TornaPastasRelativas(dados_.Conexao, os::ProgramFolder(), antes);
    PastasFora << finance::TornaPastasCobrancaRelativas(dados_.Conexao, os::ProgramFolder(), antes);
    if (mudou) Feito << QStringLiteral("pastas relativas à pasta do programa");
}

void TfrmExecute::avisaFim() {
    if (BackupAntes.isEmpty()) return; // nothing was changed
    QString texto = QStringLiteral("Banco de dados atualizado (versão %1): %2 comandos")
                        .arg(VerificaVersaoDB)
                        .arg(comandos_);
    if (!Feito.isEmpty()) texto += QStringLiteral("; arquivos do esquema aplicados: ") + Feito.join(", ");
    if (!PastasFora.isEmpty())
        texto += QStringLiteral(".\r\nPastas fora da pasta do programa, mantidas como estão (confira em "
                                "Configurações): ") +
                 PastasFora.join(QStringLiteral("; "));
    texto += QStringLiteral(".\r\nO que rodou está em %1.\r\nO backup de antes da atualização está em %2.")
                 .arg(QDir::toNativeSeparators(pastaLog()), QDir::toNativeSeparators(BackupAntes));
    ui::ShowMessage(texto);
}

QString TfrmExecute::pastaLog() {
    return os::ProgramFolder() + "/LogUpgradeDB.txt";
}

void TfrmExecute::log(const QString& sql) {
    QFile f(pastaLog());
    if (!f.open(QIODevice::Append)) return;
    f.write(("VersaoDB " + VerificaVersaoDB + " SQL " + sql + "\r\n" + "\r\n").toUtf8());
}

void TfrmExecute::IniciaAtualizaTela() {
    DialogosDados().ProgressoAbre(vMSG1, vMSG2, vQTDE);
    progresso_ = true;
}

void TfrmExecute::AtualizaMSG() {
    if (progresso_) DialogosDados().ProgressoTexto(vMSG2);
}

void TfrmExecute::AtualizaBarra() {
    if (progresso_) DialogosDados().ProgressoAvanca();
}

void TfrmExecute::FimAtualizaTela() {
    if (!progresso_) return;
    progresso_ = false;
    DialogosDados().ProgressoFecha();
}

} // namespace qelt::core
