/*
 * Turns the bank's return files into settled receivables and keeps a record of what each file
 * said. Importar walks the configured folder file by file; ImportarArquivo parses one into the
 * list of the shared VIZeBoleto1, then writes its header row, one row per boleto through
 * trataBoleto, and the outcomes through processa, all in a single transaction. Only after the
 * commit does the file move to the BKP subfolder. A header starts at SITUACAO 0 (open) and goes to
 * 1 (processed) or 2 (archived); Processar and Arquivar accept open ones only. The tallies of the
 * file at hand live in contagem_, which Importar adds up after each call.
 */
#include "finance/cobranca/ServicoRetorno.h"

#include "collection/Boleto.h"
#include "collection/TipoOcorrencia.h"
#include "finance/Baixas.h"
#include "finance/RegrasBaixa.h"
#include "finance/Titulos.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/os/RelogioLoja.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <optional>

namespace qelt::finance::cobranca {

using namespace collection;

namespace {

// Parses the whole trimmed text or nothing: "000123" gives 123, while "123/1" and an empty text
// give -1. Callers therefore test the sign, not a flag.
qint64 inteiroRetorno(const QString& s) {
    bool ok = false;
    const qint64 n = s.trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

bool ehLiquidacaoRetorno(TVizeTipoOcorrencia t) {
    return TipoOcorrenciaLiquida(t);
}

QString simNaoRetorno(bool b) {
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

// What trataBoleto learns about one boleto, from the lookup to the row it inserts. Titulo is
// borrowed from the parsed list, so that list must not be cleared meanwhile. A Receber or
// Recebimento of 0 means there is none and is stored as NULL.
struct TServicoRetorno::TItemRetorno {
    TVizeTitulo* Titulo = nullptr;
    bool Localizado = false, JaLiquidado = false;
    int Receber = 0, Recebimento = 0;
    QString Razao;
    qint64 ValorRemessa = 0; // centavos
    QString Historico;
};

// A file's statements, prepared once for all its boletos, and its settlements' keys drawn
// `liquidacoes` at a time.
struct TServicoRetorno::TComandos {
    TComandos(data::TConnection& conn, const core::TSessao& sessao, int liquidacoes)
        : // the remittance rows of this company: a row without boleto number by its receivable's
          // code first, then by boleto number; the latest remittance wins. APLICADO: the same
          // event of the same boleto was applied by an earlier import
          remessa(conn,
                  QStringLiteral(
                      "SELECT FIRST 1 RT.CLI_RAZAOSOCIAL, CAST(RT.VALOR * 100 AS BIGINT) AS VALOR_CENTAVOS, "
                      "C.CODIGO, C.SITUACAO, CAST(COALESCE(C.VL_RESTANTE, C.VALOR, 0) * 100 AS BIGINT) AS "
                      "SALDO_CENTAVOS, C.FKCLIENTE, (SELECT COUNT(*) FROM CBR_RETORNO_TITULOS A WHERE "
                      "A.ID_EMPRESA = :E AND A.NOSSO_NUMERO = :NN AND A.TIPO_OCORRENCIA = :T AND "
                      "A.DATA_OCORRENCIA IS NOT DISTINCT FROM :D AND A.ID_CRRECEBIMENTO IS NOT NULL) AS "
                      "APLICADO FROM CBR_REMESSA_TITULOS RT JOIN CRECEBER C ON C.CODIGO = RT.ID_CBR_TITULOS "
                      "WHERE RT.ID_EMPRESA = :E AND ((RT.NBOLETO IS NULL AND RT.ID_CBR_TITULOS = :N) OR "
                      "RT.NBOLETO = :N) ORDER BY CASE WHEN RT.NBOLETO IS NULL THEN 0 ELSE 1 END, "
                      "RT.ID_CBR_REMESSA DESC")),
          item(conn,
               QStringLiteral(
                   "INSERT INTO CBR_RETORNO_TITULOS (ID_EMPRESA, ID_CBR_RETORNO, ID_CBR_RETORNO_TITULOS, "
                   "TITULO, "
                   "TITULO_LOCALIZADO, TITULO_JALIQUIDADO, TITULO_SEMREGISTRO, TITULO_LIQUIDADO_LIMITEP, "
                   "TITULO_RECUSADO, SEU_NUMERO, NOSSO_NUMERO, VALOR_DOCUMENTO, VALOR_PAGO, VALOR_RECEBIDO, "
                   "VALOR_DESCONTO, VALOR_JUROS, VALOR_DESPESA, DATA_OCORRENCIA, ID_BANCO, ID_AGENCIA, "
                   "ORIGEM, "
                   "FORMA_PAGAMENTO, TIPO_OCORRENCIA, TIPO_OCORRENCIA_DESC, MOT_REJ_COMANDO, "
                   "MOT_REJ_COMANDO_DESC, HISTORICO, ID_CRECEBER, ID_CRRECEBIMENTO) VALUES (:E, :R, :S, "
                   ":TITULO, :LOC, :JL, :SR, :LP, :REC, :SEU, :NOSSO, :VD, :VP, :VR, :VDESC, :VJ, :VDESP, "
                   ":DO, "
                   ":BANCO, :AG, :ORIGEM, :FORMA, :TIPO, :TIPODESC, :MOT, :MOTDESC, :HIST, :CR, :CRR)")),
          baixas(sessao) {
        // The count is an upper limit: settlements not located or already settled never reach
        // Baixa and need no key.
        baixas.ChavesEmBloco(liquidacoes);
    }
    data::TComandoPreparado remessa, item;
    TServicoBaixas baixas;
};

// The CASE has no ELSE, so a SITUACAO other than 0, 1 or 2 is described as NULL. No order is set
// here; a caller that needs one has to add it.
QString TServicoRetorno::SqlLista() {
    return QStringLiteral(
        "SELECT R.ID_EMPRESA, R.ID_CBR_RETORNO, R.DTHORA_CADASTRO, R.ARQUIVO_DATA, R.ARQUIVO_NOME, "
        "CAST(CASE R.SITUACAO WHEN 0 THEN 'ABERTO' WHEN 1 THEN 'PROCESSADO' WHEN 2 THEN 'ARQUIVADO' END "
        "AS VARCHAR(10)) AS SITUACAO_DESCRICAO, R.DTHORA_PROCESSAMENTO, R.DTHORA_ARQUIVAMENTO, "
        "R.ARQUIVO_LOCAL, "
        "R.ARQUIVO_MD5, R.ARQUIVO_NUMERO, R.ARQUIVO_QUANT_TITULOS, R.SITUACAO FROM CBR_RETORNO R "
        "WHERE R.ID_EMPRESA = :ID_EMPRESA");
}

// Both joins are LEFT so that boletos with no receivable still show, with the payer's columns
// empty. CODIGO in the result is the receivable's boleto number (NBOLETO), not its key, which is
// T.ID_CRECEBER.
QString TServicoRetorno::SqlItens() {
    return QStringLiteral(
        "SELECT T.*, C.NBOLETO AS CODIGO, C.FKCLIENTE, P.RAZAO, P.CNPJ FROM CBR_RETORNO_TITULOS T "
        "LEFT JOIN CRECEBER C ON C.CODIGO = T.ID_CRECEBER LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE "
        "WHERE T.ID_EMPRESA = :ID_EMPRESA AND T.ID_CBR_RETORNO = :ID_CBR_RETORNO "
        "ORDER BY T.ID_CBR_RETORNO_TITULOS");
}

// Returns the folder with native separators and a trailing one. The test looks at pasta and not at
// comBarra, because an empty path plus the separator would name the root folder, which does exist.
QString TServicoRetorno::PastaRetorno() const {
    const QString pasta = os::NaPastaDoPrograma(dtm_.qryCBR_CONFIG().Texto("DIRRECEBE"));
    const QString comBarra = QDir::toNativeSeparators(pasta + QLatin1Char('/'));
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        throw ECobranca(QString::fromUtf8("Aviso!!! Diretório \"%1\" configurado para retorno não existe, "
                                          "processo interrompido.")
                            .arg(comBarra));
    return comBarra;
}

// Returns bare names, without the folder, sorted regardless of case. The order matters: a file
// sees the settlements made by those before it. Subfolders are not searched, so files already
// moved to BKP are not picked up again.
QStringList TServicoRetorno::ArquivosRetorno(const QString& pasta) {
    QDir d(pasta);
    d.setNameFilters({QStringLiteral("*.ret")});
    d.setFilter(QDir::Files); // no QDir::CaseSensitive: ".RET", ".ret" and ".Ret" all match
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

// Reads the file in a stream and returns the digest as lower-case hex. It depends on the content
// alone, so a file that comes back under another name is still recognised by JaImportado.
QString TServicoRetorno::MD5Arquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ECobranca(
            QString::fromUtf8("Não foi possível ler o arquivo %1: %2").arg(caminho, f.errorString()));
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex());
}

// Matches on any SITUACAO, so an open or archived import of the same content counts as much as a
// processed one. Another company's import does not.
bool TServicoRetorno::JaImportado(const QString& md5) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COUNT(*) FROM CBR_RETORNO WHERE ID_EMPRESA = :E AND "
                                           "ARQUIVO_MD5 = :M"),
                            {{"E", sessao_.Empresa}, {"M", md5}})
               .toInt() > 0;
}

// Builds the text shown after an import. With 2 files, 10 settled, 3 not located and 1 already
// settled it reports 2 and 10, then 4 not settled, split into 3 and 1. Lines with a zero count are
// left out.
QString ResumoImportacao(const TResultadoImportacao& r) {
    QString texto = QString::fromUtf8("Retorno importado: %1 arquivo(s), %2 título(s) liquidado(s).")
                        .arg(r.Arquivos)
                        .arg(r.Liquidados);
    // The two counts do not overlap: trataBoleto puts each settlement under exactly one counter.
    // Occurrences that are not settlements are in none of them, so these figures need not add up
    // to the boletos in the files.
    const int recusados = r.NaoLocalizados + r.JaLiquidados;
    if (recusados == 0) return texto;
    texto += QString::fromUtf8("\n%1 título(s) não liquidado(s):").arg(recusados);
    if (r.NaoLocalizados > 0)
        texto += QString::fromUtf8("\n- %1 sem título correspondente no contas a receber "
                                   "(número do documento não localizado);")
                     .arg(r.NaoLocalizados);
    if (r.JaLiquidados > 0)
        texto += QString::fromUtf8("\n- %1 já estava(m) liquidado(s) antes.").arg(r.JaLiquidados);
    return texto + QString::fromUtf8("\nVeja o histórico de cada título no arquivo importado.");
}

// Checks the plan, the folder and the list before anything is written. Each file then has its own
// transaction, so an exception or a refusal at the third file leaves the first two imported.
TResultadoImportacao TServicoRetorno::Importar(const std::function<bool(const QString&)>& confirma,
                                               const TProgressoRetorno& progresso) {
    data::TConnection& conn = sessao_.Banco();
    const QVariant plano = data::ExecScalar(
        conn,
        QStringLiteral("SELECT P.CODIGO FROM EMPRESA E JOIN PLANO P ON P.CODIGO = E.ID_PLANO_BOLETO "
                       "WHERE E.CODIGO = :E"),
        {{"E", sessao_.Empresa}});
    // The JOIN with PLANO makes a plan code that no longer exists come back as null, so it is
    // refused here like a missing one.
    if (plano.isNull() || plano.toInt() <= 0)
        throw ECobranca(QString::fromUtf8("Plano de Contas de Recebimento de Boletos não configurado!"));
    const QString pasta = PastaRetorno();
    const QStringList arquivos = ArquivosRetorno(pasta);
    if (arquivos.isEmpty())
        throw ECobranca(QString::fromUtf8("Não foi encontrado nenhum arquivo de retorno (.ret) para "
                                          "processamento na pasta %1")
                            .arg(pasta));
    TResultadoImportacao r;
    for (const QString& nome : arquivos) {
        const QString md5 = MD5Arquivo(QDir(pasta).filePath(nome));
        // The user is asked only about content imported before. An empty confirma counts as a no,
        // and a no ends the whole run rather than skipping that file; the totals gathered so far
        // are still returned.
        if (JaImportado(md5) && !(confirma && confirma(nome))) {
            r.Interrompida = true;
            return r;
        }
        const qint64 id = ImportarArquivo(pasta, nome, md5, progresso);
        // Collected even when the file gave no boletos, since that is when unread lines matter
        // most. It has to happen before the next turn parses another file into the same
        // VIZeBoleto1.
        for (const QString& l : std::as_const(dtm_.VIZeBoleto1.LinhasNaoLidas))
            r.LinhasNaoLidas << nome + QStringLiteral(": ") + l;
        // An id of 0 is a file without boletos: nothing was stored and it is not counted.
        // contagem_ covers the last file only, hence the sum here.
        if (id > 0) {
            ++r.Arquivos;
            r.Liquidados += contagem_.Liquidados;
            r.NaoLocalizados += contagem_.NaoLocalizados;
            r.JaLiquidados += contagem_.JaLiquidados;
        }
    }
    return r;
}

// Returns the key of the new CBR_RETORNO row, or 0 when no boleto was read. Reading and parsing
// come before the transaction, so a run repeated after a conflict works on the list already in
// memory.
qint64 TServicoRetorno::ImportarArquivo(const QString& pasta, const QString& nome, const QString& md5,
                                        const TProgressoRetorno& progresso) {
    data::TConnection& conn = sessao_.Banco();
    qint64 id = 0;
    contagem_ = {};
    try {
        QFile f(QDir(pasta).filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw ECobranca(
                QString::fromUtf8("Não foi possível ler o arquivo %1: %2").arg(nome, f.errorString()));
        QByteArray bytes = f.readAll();
        f.close();

        dtm_.ConfigurarBoleta();
        TVizeBoleto& b = dtm_.VIZeBoleto1;
        b.DirArqRetorno = pasta;
        b.NomeArqRetorno = nome;
        // The component is reused from file to file; without this, boletos of the previous one
        // could be taken for part of this one.
        b.ListadeBoletos().Clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        b.LerRetorno(&buffer);
        // Leaves before any write and before the move, so such a file stays in the folder and
        // turns up again at the next import.
        if (b.ListadeBoletos().Count() == 0) return 0;

        // Read once, ahead of the transaction, so all the file's settlements, and any repeated
        // run, go to the same plan and account.
        const TDestino para = destino();

        // the receivables it settles may be settled at a terminal meanwhile: a lost conflict runs again
        data::RepeteEmConflito(conn, [&] {
            data::TTransactionGuard guarda(conn);
            contagem_ = {}; // a run again after a conflict counts afresh
            // Drawn inside the repeated block, so each run has its own key and the value returned
            // belongs to the run that committed.
            id = TCbrRETORNO(conn).GetNewIDCBR_RETORNO();
            // The header goes first, with SITUACAO 0, because processa refuses a file that is not
            // open. The content is stored through Latin-1, which maps each byte to one character,
            // so no byte is lost to a failed decoding.
            data::ExecStatement(
                conn,
                QStringLiteral(
                    "INSERT INTO CBR_RETORNO (ID_EMPRESA, ID_CBR_RETORNO, DTHORA_CADASTRO, ARQUIVO, "
                    "ARQUIVO_NOME, ARQUIVO_DATA, ARQUIVO_NUMERO, ARQUIVO_LOCAL, ARQUIVO_MD5, "
                    "ARQUIVO_QUANT_TITULOS, SITUACAO) VALUES (:E, :R, :D, :A, :N, :AD, :AN, :L, :M, "
                    ":Q, 0)"),
                {{"E", sessao_.Empresa},
                 {"R", id},
                 {"D", sessao_.AgoraLocal()},
                 {"A", QString::fromLatin1(bytes)},
                 {"N", nome},
                 {"AD", b.DataArquivo.isValid() ? QVariant(b.DataArquivo.startOfDay()) : QVariant()},
                 {"AN", b.NumeroArquivo},
                 {"L", pasta},
                 {"M", md5},
                 {"Q", b.ListadeBoletos().Count()}});
            {
                const int total = b.ListadeBoletos().Count();
                // Counted before TComandos is built, as its constructor needs the number to
                // reserve the settlements' keys.
                int liquidacoes = 0;
                for (int i = 0; i < total; ++i)
                    liquidacoes += ehLiquidacaoRetorno(b.ListadeBoletos()[i]->OcorrenciaOriginal.Tipo);
                // gone before the commit ends their transaction
                TComandos comandos(conn, sessao_, liquidacoes);
                // Announces the total before the first boleto. For 250 boletos the calls carry 0,
                // 100, 200 and 250; a repeated run starts again from 0.
                if (progresso) progresso(nome, 0, total);
                for (int i = 0; i < total; ++i) {
                    TItemRetorno item;
                    item.Titulo = b.ListadeBoletos()[i];
                    // The position in the file, counted from 1, becomes ID_CBR_RETORNO_TITULOS, by
                    // which SqlItens and processa order the rows.
                    trataBoleto(comandos, id, i + 1, item, para);
                    // told every hundred boletos: enough for a bar, little for the run
                    if (progresso && ((i + 1) % 100 == 0 || i + 1 == total)) progresso(nome, i + 1, total);
                }
            }
            // the file's other outcomes go onto the titles with it: an imported file is processed,
            // one with an occurrence outside the table left open for the user to look at
            processa(id, false);
            guarda.Commit();
        });
        // A file move cannot be rolled back, so it waits for the commit. If it fails, the error is
        // raised with the import already in the database; the file, still in the folder, is then
        // recognised by its digest at the next run.
        MoverParaBackup(pasta, nome);
    } catch (const std::exception& e) {
        // The original exception travels nested, so a caller can still reach it with
        // std::rethrow_if_nested.
        std::throw_with_nested(
            ECobranca(QStringLiteral("Erro ao processar os arquivos de retorno:"), QStringLiteral("\n"), e));
    }
    return id;
}

// Where the settlements of a file are posted. The subselect yields an account only if it exists in
// CONTAS, so a dangling ID_CONTA falls back to the general cash too. The LEFT JOIN keeps the
// company's row when it has no CBR_CONFIG.
TServicoRetorno::TDestino TServicoRetorno::destino() const {
    data::TQuery q(&sessao_.Banco());
    // the collection's own bank account when the settings name one, else the general cash
    q.SetSQL(QStringLiteral(
        "SELECT E.ID_PLANO_BOLETO, COALESCE((SELECT K.CODIGO FROM CONTAS K WHERE K.CODIGO = C.ID_CONTA), "
        "E.ID_CAIXA_GERAL), C.ID_PLANO_TARIFA, C.TARIFA_LIQUIDA FROM EMPRESA E LEFT JOIN CBR_CONFIG C ON "
        "C.ID_EMPRESA = E.CODIGO WHERE E.CODIGO = :E"));
    q.ParamByName("E").SetAsInteger(sessao_.Empresa);
    q.Open();
    TDestino d;
    d.Plano = q.Fields(0).AsInteger();
    d.Conta = q.Fields(1).AsInteger();
    d.PlanoTarifa = q.Fields(2).AsInteger();
    d.TarifaLiquida = q.Fields(3).AsString().trimmed() == QLatin1String("S");
    return d;
}

// Handles one boleto in a fixed order: find the receivable, classify and count, settle when due,
// then insert the row. The insert comes last because it stores the key of the receipt. Boletos not
// located get a row as well, so the user can see them.
void TServicoRetorno::trataBoleto(TComandos& comandos, qint64 idRetorno, int seq, TItemRetorno& item,
                                  const TDestino& destino) {
    TVizeTitulo& t = *item.Titulo;
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    const QString nosso = t.NossoNumero();
    const QVariant dataOcorrencia = t.DataOcorrencia.isValid() ? QVariant(t.DataOcorrencia) : QVariant();
    // our remittances write the boleto number as the document number in both layouts;
    // the nosso número carries it alone only where no wallet prefix was added
    qint64 numero = inteiroRetorno(t.NumeroDocumento);
    // A document number such as "123/1" parses to -1 and lands here. If this fails as well, the
    // lookup is skipped and the boleto is recorded as not located.
    if (numero <= 0) numero = inteiroRetorno(nosso);

    qint64 saldo = 0;
    int cliente = 0;
    bool aplicado = false;
    if (numero > 0) {
        // NN, T and D serve only the APLICADO count, which looks for the same event already
        // recorded with a receipt; N alone finds the receivable. The date is compared with IS NOT
        // DISTINCT FROM, so two missing dates match.
        QSqlQuery& q = comandos.remessa.Executa({{"E", sessao_.Empresa},
                                                 {"N", numero},
                                                 {"NN", nosso},
                                                 {"T", static_cast<int>(tipo)},
                                                 {"D", dataOcorrencia}});
        if (data::ProximaLinha(q)) {
            item.Localizado = true;
            item.Razao = q.value(0).toString();
            // The query multiplies by 100, so a value of 150.75 arrives as 15075. Amounts stay
            // whole centavos from here to the settlement.
            item.ValorRemessa = q.value(1).toLongLong();
            item.Receber = q.value(2).toInt();
            // "T" is the situation treated as settled; the trim lets a value padded with blanks
            // match.
            item.JaLiquidado = q.value(3).toString().trimmed() == QLatin1String("T");
            saldo = q.value(4).toLongLong();
            cliente = q.value(5).toInt();
            aplicado = q.value(6).toInt() > 0;
        }
        // Releases the cursor, since the same prepared statement is executed again for the next
        // boleto.
        q.finish();
    }

    const bool liquidacao = ehLiquidacaoRetorno(tipo);
    // the same event of the same boleto applied by an earlier import writes nothing again
    if (item.Localizado && liquidacao && !item.JaLiquidado) item.JaLiquidado = aplicado;
    // Only settlements are counted. A registration or write-off on a receivable already settled
    // still gets the "já liquidado" text below, but does not enter JaLiquidados.
    if (liquidacao) {
        if (!item.Localizado)
            ++contagem_.NaoLocalizados;
        else if (item.JaLiquidado)
            ++contagem_.JaLiquidados;
        else
            ++contagem_.Liquidados;
    }
    if (!item.Localizado)
        item.Historico = QString::fromUtf8("Título não Localizado.");
    else if (item.JaLiquidado)
        item.Historico = QString::fromUtf8("Título já se encontrada Liquidado.");
    else if (liquidacao)
        item.Historico = QString::fromUtf8("Título Liquidado.");
    else
        item.Historico = QString::fromUtf8("Título Localizado.");

    if (item.Localizado && liquidacao && !item.JaLiquidado) {
        // Checked here and not on entry, so a file that only carries registrations or refusals
        // needs no plan. The exception abandons the whole file, not just this boleto.
        if (destino.Plano <= 0)
            throw ECobranca(QString::fromUtf8("Informe o plano de contas da emissão de boletos!"));
        TBaixa bx;
        bx.Lado = TLado::Receber;
        bx.Titulo = item.Receber;
        bx.Empresa = sessao_.Empresa;
        bx.Pessoa = cliente;
        bx.NomePessoa = item.Razao;
        // the day the payer paid, as the bank tells it; the money is in the account from the
        // credit day where the layout gives one
        bx.Data = t.DataOcorrencia.isValid() ? t.DataOcorrencia : sessao_.Hoje();
        // Passed on as the file gives it, with no fallback to the payment date, unlike Data above.
        bx.DataCredito = t.DataCredito;
        bx.Plano = destino.Plano;
        bx.Conta = destino.Conta;
        bx.TarifaBanco = br::Centavos(t.ValorDespesaCobranca);
        bx.PlanoTarifa = destino.PlanoTarifa;
        bx.TarifaLiquida = destino.TarifaLiquida;
        bx.Forma = 1;
        bx.CartaoFlag.clear();
        bx.Parcela = saldo; // the balance as the finance store keeps it
        // what the payer paid: the paid value, else the received one (layouts that report
        // only that); with neither, the face value settles the balance and nothing else
        const qint64 pago =
            br::Centavos(t.ValorPago) > 0 ? br::Centavos(t.ValorPago) : br::Centavos(t.ValorRecebido);
        // A paid value of 102.50 makes Recebido 10250. If Saldo() then gives 10000, the remaining
        // 250 are added to Juros further down, on top of the interest the bank reported.
        if (pago > 0) {
            bx.Recebido = pago;
            bx.Desconto = br::Centavos(t.ValorDesconto) + br::Centavos(t.ValorAbatimento);
            bx.Juros = br::Centavos(t.ValorMoraJuros);
        } else {
            // Capped at the balance: a face value of 12000 against a balance of 10000 receives
            // 10000, so an old face value does not overpay a receivable partly settled before. A
            // face value of 8000 receives 8000.
            const qint64 face =
                br::Centavos(t.ValorDocumento()) > 0 ? br::Centavos(t.ValorDocumento()) : item.ValorRemessa;
            bx.Recebido = std::min(face, bx.Parcela);
        }
        // what the bank took beyond the balance (fine, other credits) is interest to the store
        if (bx.Recebido > bx.Saldo()) bx.Juros += bx.Recebido - bx.Saldo();
        // Must follow the adjustment of Juros, or the percentage would miss the surplus just
        // added.
        bx.PercJuros = PercentualDoValor(bx.Juros, bx.Parcela);
        bx.PercDesconto = PercentualDoValor(bx.Desconto, bx.Parcela);
        bx.NomeiaUsuario = true; // the receivable names who imported the file
        // This key ends up in ID_CRRECEBIMENTO of the boleto's row, and a filled one is what makes
        // APLICADO recognise the event in a later import.
        item.Recebimento = comandos.baixas.Baixa(bx).Recebimento;
    }

    // Zero has to become NULL: APLICADO counts rows whose ID_CRRECEBIMENTO is not null, so a
    // stored 0 would pass for a settlement already applied.
    const auto nulo = [](int v) { return v ? QVariant(v) : QVariant(); };
    // Texts are cut to a fixed length before binding, and a nosso número that is not a plain
    // number leaves TITULO null while NOSSO_NUMERO still keeps its text.
    comandos.item.Executa(
        {{"E", sessao_.Empresa},
         {"R", idRetorno},
         {"S", seq},
         {"TITULO", inteiroRetorno(nosso) >= 0 ? QVariant(inteiroRetorno(nosso)) : QVariant()},
         {"LOC", simNaoRetorno(item.Localizado)},
         {"JL", simNaoRetorno(item.JaLiquidado)},
         {"SR", simNaoRetorno(tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro)},
         {"LP", simNaoRetorno(tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro)},
         {"REC", simNaoRetorno(tipo == toRetornoRegistroRecusado)},
         {"SEU", t.SeuNumero.left(50)},
         {"NOSSO", nosso.left(50)},
         {"VD", t.ValorDocumento()},
         {"VP", t.ValorPago},
         {"VR", t.ValorRecebido},
         {"VDESC", t.ValorDesconto},
         {"VJ", t.ValorMoraJuros},
         {"VDESP", t.ValorDespesaCobranca},
         {"DO", dataOcorrencia},
         {"BANCO", QString::number(t.Liquidacao.Banco).left(3)},
         {"AG", t.Liquidacao.Agencia.left(11)},
         {"ORIGEM", t.Liquidacao.Origem.left(300)},
         {"FORMA", t.Liquidacao.FormaPagto.left(300)},
         {"TIPO", static_cast<int>(tipo)},
         {"TIPODESC", t.OcorrenciaOriginal.Descricao().left(300)},
         {"MOT", t.MotivoRejeicaoComando.join(u'\n').left(300)},
         {"MOTDESC", t.DescricaoMotivoRejeicaoComando.join(u'\n').left(300)},
         {"HIST", item.Historico},
         {"CR", nulo(item.Receber)},
         {"CRR", nulo(item.Recebimento)}});
}

// Moves a file into BKP under its own name, creating the folder when needed. An earlier backup
// with that name is renamed first, not replaced, because QFile::rename does not overwrite an
// existing file.
void TServicoRetorno::MoverParaBackup(const QString& pasta, const QString& nome) {
    const QDir dir(pasta);
    if (!dir.mkpath(QStringLiteral("BKP")))
        throw ECobranca(QString::fromUtf8("Não foi possível criar a pasta %1").arg(dir.filePath("BKP")));
    const QString destino = dir.filePath(QStringLiteral("BKP/") + nome);
    if (QFile::exists(destino)) {
        // Appends the milliseconds of the clock: "A.ret" becomes, say, "A.ret.123". If that name
        // is taken, another suffix is added to it, as in "A.ret.123.124", until the name is free.
        QString antigo = destino + os::RelogioDoProcesso().Hora().toString(QStringLiteral(".zzz"));
        while (QFile::exists(antigo))
            antigo += os::RelogioDoProcesso().Hora().toString(QStringLiteral(".zzz"));
        if (!QFile::rename(destino, antigo))
            throw ECobranca(QString::fromUtf8("Não foi possível mover o arquivo %1").arg(destino));
    }
    const QString origem = dir.filePath(nome);
    // A source that is no longer there is accepted silently. Arquivar relies on this, since a
    // successful import has already moved the file.
    if (QFile::exists(origem) && !QFile::rename(origem, destino))
        throw ECobranca(QString::fromUtf8("Não foi possível mover o arquivo %1").arg(origem));
}

// Applies a file the import left open. Being strict, it throws on an occurrence outside the table,
// and the file remains open.
void TServicoRetorno::Processar(qint64 idRetorno) {
    data::TConnection& conn = sessao_.Banco();
    try {
        data::TTransactionGuard guarda(conn);
        processa(idRetorno, true);
        guarda.Commit();
    } catch (const std::exception& e) {
        std::throw_with_nested(
            ECobranca(QStringLiteral("Erro no processamento do arquivo: "), QStringLiteral("\n\n"), e));
    }
}

namespace {

// What an outcome writes on its receivable; none for an occurrence outside the table.
std::optional<QString> CamposDaOcorrencia(TVizeTipoOcorrencia tipo) {
    // Each text is a fixed SET list with placeholders. All of them use :R, and those with :D also
    // have :A, which processa relies on when binding. A new entry must keep to that or change the
    // binding too.
    switch (tipo) {
    case toRetornoBaixadoInstAgencia:
        return QStringLiteral("RETORNO_ID_CBR_RETORNO = :R, RETORNO_LIMITE_PRAZO = 'S', REGISTRO_DATA = :D, "
                              "REGISTRO_ARQUIVO = :A, REGISTRO_HISTORICO = 'LIMITE'");
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return QStringLiteral("RETORNO_SEM_REGISTRO = 'S', RETORNO_ID_CBR_RETORNO = :R");
    // A confirmation sets REGISTRO_STATUS to 'R' and a refusal to 'E'. They write the same
    // columns, so if one file brings both for a receivable, the later row prevails.
    case toRetornoRegistroConfirmado:
        return QStringLiteral("REGISTRO_ID_CBR_RETORNO = :R, REGISTRO_STATUS = 'R', REGISTRO_DATA = :D, "
                              "REGISTRO_ARQUIVO = :A");
    case toRetornoRegistroRecusado:
        return QStringLiteral("REGISTRO_ID_CBR_RETORNO = :R, REGISTRO_STATUS = 'E', REGISTRO_DATA = :D, "
                              "REGISTRO_ARQUIVO = :A");
    case toRetornoBaixadoViaArquivo:
    case toRetornoBaixaSimples:
    case toRetornoDebitoTarifas:
        return QStringLiteral("RETORNO_ID_CBR_RETORNO = :R");
    default:
        // every settlement the import recognised is a plain return outcome
        if (ehLiquidacaoRetorno(tipo)) return QStringLiteral("RETORNO_ID_CBR_RETORNO = :R");
        return std::nullopt;
    }
}

} // namespace

// Inside the caller's transaction: the titles take the file's registrations, refusals and
// write-offs, and the file is processed. An occurrence outside the table refuses it when
// strict; otherwise the file is left open, untouched, for the user to look at.
bool TServicoRetorno::processa(qint64 idRetorno, bool estrito) {
    data::TConnection& conn = sessao_.Banco();
    data::TQuery f(&conn);
    f.SetSQL(QStringLiteral("SELECT ARQUIVO_NOME, SITUACAO FROM CBR_RETORNO WHERE ID_EMPRESA = :E AND "
                            "ID_CBR_RETORNO = :R"));
    f.ParamByName("E").SetAsInteger(sessao_.Empresa);
    f.ParamByName("R").SetAsLargeInt(idRetorno);
    f.Open();
    // A missing row and one already processed or archived get the same refusal, so no file's
    // outcomes are applied twice. During an import the header is seen because it was inserted in
    // this same transaction.
    if (f.IsEmpty() || f.Fields(1).AsInteger() != 0)
        throw ECobranca(QString::fromUtf8("Somente arquivos em aberto podem ser processados!"));
    const QString arquivo = f.Fields(0).AsString();
    data::TQuery q(&conn);
    q.SetSQL(QStringLiteral("SELECT TIPO_OCORRENCIA, TITULO_LOCALIZADO, ID_CRECEBER, DATA_OCORRENCIA FROM "
                            "CBR_RETORNO_TITULOS WHERE ID_EMPRESA = :E AND ID_CBR_RETORNO = :R ORDER BY "
                            "ID_CBR_RETORNO_TITULOS"));
    q.ParamByName("E").SetAsInteger(sessao_.Empresa);
    q.ParamByName("R").SetAsLargeInt(idRetorno);
    q.Open();
    // First pass, reading only: every row is checked before a receivable is touched. The import
    // commits even when this returns false, so updating in the same pass would leave part of the
    // file applied under an open header.
    for (; !q.Eof(); q.Next()) {
        if (CamposDaOcorrencia(static_cast<TVizeTipoOcorrencia>(q.Fields(0).AsInteger()))) continue;
        if (!estrito) return false;
        throw ECobranca(
            QString::fromUtf8("Tipo de ocorrência do título de retorno não esperada, favor chamar suporte!"));
    }
    // Second pass over the same rows. The optional can be dereferenced because the first pass let
    // through only types that have a text.
    for (q.First(); !q.Eof(); q.Next()) {
        const QString sets = *CamposDaOcorrencia(static_cast<TVizeTipoOcorrencia>(q.Fields(0).AsInteger()));
        const int receber = q.Fields(2).AsInteger();
        // Rows without a receivable have nothing to update, but do not keep the file from being
        // processed.
        if (q.Fields(1).AsString() != QLatin1String("S") || receber <= 0) continue;
        QVariantMap p{{"R", idRetorno}, {"C", receber}, {"E", sessao_.Empresa}};
        // The date and file name are bound only when the text has their placeholders. A missing
        // occurrence date is written as NULL over whatever REGISTRO_DATA held.
        if (sets.contains(QLatin1String(":D"))) {
            p["D"] = q.Fields(3).IsNull() ? QVariant() : QVariant(q.Fields(3).AsDateTime());
            p["A"] = arquivo.left(200);
        }
        // The company is part of the condition, so a code belonging to another one updates no row.
        data::ExecStatement(conn, "UPDATE CRECEBER SET " + sets + " WHERE CODIGO = :C AND FKEMPRESA = :E", p);
    }
    // Comes after the receivables and in the same transaction, so the file never shows as
    // processed with its updates missing. From here on Processar and Arquivar both refuse it.
    data::ExecStatement(conn,
                        QStringLiteral("UPDATE CBR_RETORNO SET SITUACAO = 1, DTHORA_PROCESSAMENTO = "
                                       ":AGORA WHERE ID_EMPRESA = :E AND ID_CBR_RETORNO = :R"),
                        {{"E", sessao_.Empresa}, {"R", idRetorno}, {"AGORA", sessao_.AgoraLocal()}});
    return true;
}

// Closes an open file without applying its outcomes to the receivables. Settlements made when it
// was imported stay as they are.
void TServicoRetorno::Arquivar(qint64 idRetorno) {
    data::TConnection& conn = sessao_.Banco();
    try {
        data::TTransactionGuard guarda(conn);
        data::TQuery f(&conn);
        f.SetSQL(QStringLiteral("SELECT ARQUIVO_LOCAL, ARQUIVO_NOME, SITUACAO FROM CBR_RETORNO WHERE "
                                "ID_EMPRESA = :E AND ID_CBR_RETORNO = :R"));
        f.ParamByName("E").SetAsInteger(sessao_.Empresa);
        f.ParamByName("R").SetAsLargeInt(idRetorno);
        f.Open();
        if (f.IsEmpty() || f.Fields(2).AsInteger() != 0)
            throw ECobranca(QString::fromUtf8("Somente arquivos em aberto podem ser arquivados!"));
        const QString local = f.Fields(0).AsString(), nome = f.Fields(1).AsString();
        f.Close();
        data::ExecStatement(conn,
                            QStringLiteral("UPDATE CBR_RETORNO SET SITUACAO = 2, DTHORA_ARQUIVAMENTO = "
                                           ":AGORA WHERE ID_EMPRESA = :E AND ID_CBR_RETORNO = :R"),
                            {{"E", sessao_.Empresa}, {"R", idRetorno}, {"AGORA", sessao_.AgoraLocal()}});
        guarda.Commit();
        // Runs after the commit, so a failed move is reported while the file is already marked
        // archived. Rows with no folder or name recorded skip the move.
        if (!local.isEmpty() && !nome.isEmpty()) MoverParaBackup(local, nome);
    } catch (const std::exception& e) {
        std::throw_with_nested(
            ECobranca(QStringLiteral("Erro no arquivamento do arquivo: "), QStringLiteral("\n\n"), e));
    }
}

} // namespace qelt::finance::cobranca
