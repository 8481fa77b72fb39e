/*
 * Imports folders of XML notes into the database, as purchases from suppliers or as the shop's own
 * issued notes. Processa drives the run: it groups the files into blocks, parses each into a
 * shared reader and hands its notes to the virtual Grava, which finds or registers the person and
 * the products, then writes a header and its items. The company row, the text of the current file
 * and a cache of product codes are kept in the object between those calls. The cache must never
 * outlive the registrations behind it, so it is emptied when a file fails or a block is run again.
 */
#include "purchases/ImportaLote.h"

#include "dfe/ColunasImpostoItem.h"
#include "dfe/NotaImportada.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Blocos.h"
#include "platform/data/Chaves.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Linhas.h"
#include "platform/data/Query.h"
#include "purchases/ColunasImpostoCompra.h"
#include "purchases/EntradaFiscal.h"
#include "purchases/ImportacaoXml.h"
#include "purchases/ServicoCompra.h"
#include "purchases/Tabelas.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/produtos/ProdutoFornecedor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::purchases {

namespace {

// True for the one CRT value compared here; any other regime code gives false. The purchase import
// uses it to replace the items' CST.
bool Simples(const fiscal::nfe::NotaFiscal& nota) {
    return nota.NFe().Emit.CRT == fiscal::nfe::crtSimplesNacional;
}

} // namespace

// The two strings run in parallel, so they must keep the same length and order. Plain lower-case
// letters pass unchanged, which is why callers add toUpper(): "açaí" becomes "aÇaI" here and
// "AÇAI" after it. The cedilla is kept.
QString TrocaAcentos(const QString& texto) {
    static const QString de = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString para = QStringLiteral("AAEOUAOAEIOUÇUAAEOUAOAEIOUÇU");
    QString r = texto;
    for (QChar& c : r) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0) c = para[i];
    }
    return r;
}

// The pattern asks for a dot somewhere before the final "xml", so "nota.xml" and "nota.procxml"
// both match. Sorting by name gives the same file order, and so the same blocks, on each call over
// an unchanged folder.
QStringList ArquivosXml(const QString& pasta) {
    QStringList r;
    for (const QFileInfo& f : QDir(pasta).entryInfoList({QStringLiteral("*.*xml")}, QDir::Files, QDir::Name))
        r << f.fileName();
    return r;
}

// A failed load and a load that yields no note end in the same error. The list is not emptied
// here: Processa clears it first, so that the count speaks for this file alone.
QString LerArquivoLote(const QByteArray& bytes, const QString& nome, fiscal::nfe::TNotasFiscais& notas) {
    QString texto = fiscal::DecodificarXml(bytes);
    if (!notas.LoadFromStringDeFora(texto, QStringLiteral("Arquivo %1").arg(nome)) || notas.Count() == 0)
        throw ECompra(QStringLiteral("Arquivo inválido!"));
    return texto;
}

// The company row is read once and serves the whole object: its CNPJ, its UF and the tax defaults
// for new products. When no row has the code, empresa_ stays as default-constructed.
TImportaLote::TImportaLote(core::TSessao sessao) : sessao_(std::move(sessao)) {
    if (const auto e = LeLinha(sessao_.Banco(), QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :C"),
                               {{"C", sessao_.Empresa}}))
        empresa_ = *e;
}

// Runs the files in blocks and returns the error lines. Failures of a single file end up as a line
// and the loop goes on; a lost connection or an update conflict leaves the block, because its
// transaction can no longer be used. File names are relative to the folder and are joined to it
// here.
QStringList TImportaLote::Processa(const QString& pasta, const QStringList& nomes,
                                   const std::function<void(int)>& antes,
                                   const std::function<bool(int, int)>& passo, int bloco) {
    importados_ = 0;
    // Two lists because a block may run more than once: errosBloco holds the lines of the current
    // attempt, and they move to erros only when the block is reported done.
    QStringList erros, errosBloco;
    fiscal::nfe::TVizeNFe nfe; // parses only
    data::TConnection& conn = sessao_.Banco();
    // The cache does not record which file registered which product, so all of it goes. Later
    // items look their products up in the database again, which costs time but never yields a code
    // that was rolled back.
    const auto falhou = [&](const QString& nome, const QString& mensagem) {
        produtos_.clear(); // its registrations went with it
        errosBloco << nome + QLatin1Char('|') + mensagem;
    };
    // No block starts at -1, so the first block is not taken for a repeated one.
    int ultimoInicio = -1;
    // a block of files per transaction, each file under its own savepoint: a failed file leaves
    // nothing and the block goes on; a stop keeps the blocks committed
    const data::TResultadoBlocos r = data::EmBlocos(
        conn, int(nomes.size()), bloco,
        [&](int inicio, int fim) {
            // a block run again after a lost conflict starts without what its first run registered
            if (inicio == ultimoInicio) produtos_.clear();
            // Remembered before any file is read, so that a second call with the same start is
            // recognised even if this attempt breaks off at its first file.
            ultimoInicio = inicio;
            // Lines left by an attempt that was broken off would otherwise be reported twice.
            errosBloco.clear();
            // Counted per attempt and handed back as the block's result, so a repeated block
            // starts from zero instead of adding to importados_.
            int importados = 0;
            for (int i = inicio; i < fim; ++i) {
                // Runs again for the same indexes when a block is repeated, so a caller showing
                // progress can see the index go back.
                if (antes) antes(i);
                try {
                    auto& notas = nfe.NotasFiscais();
                    // One reader serves all the files; without the clearing, notes of the file
                    // before could be taken for this one's.
                    notas.Clear();
                    QFile arquivo(QDir(pasta).filePath(nomes[i]));
                    if (!arquivo.open(QIODevice::ReadOnly))
                        throw ECompra(QStringLiteral("Arquivo inválido!"));
                    // The QFile above only proves that the file can be opened; the bytes are read
                    // by name here. The text is kept in xmlArquivo_ before Grava runs, since both
                    // importers store it in the header's XML column. With several notes in a file,
                    // each header gets the whole text.
                    xmlArquivo_ = LerArquivoLote(fiscal::LerArquivoXml(arquivo.fileName()), nomes[i], notas);
                    // The first note decides for the whole file. A file of another model leaves
                    // before the savepoint, with neither an error line nor a count.
                    if (notas[0].NFe().Ide.modelo != Modelo()) continue;
                    bool gravou = false;
                    // All notes of the file share one savepoint: if the second note raises, the
                    // first is undone with it.
                    data::ComPontoSalvo(conn, [&] {
                        // Grava stands on the left of the || so that it runs for each note even
                        // after one was written. With a first note stored before (false) and a
                        // second one new (true), gravou ends true and the file counts once.
                        for (int n = 0; n < notas.Count(); ++n)
                            gravou = Grava(notas[n]) || gravou;
                    });
                    if (gravou) ++importados;
                } catch (const data::EDatabaseError& e) {
                    // the block's own transaction went: the block is run again or the run stops
                    if (e.ConexaoPerdida() || data::EhConflitoAtualizacao(e)) throw;
                    // Other database errors, such as a value the table refuses, cost only this
                    // file: the savepoint has undone its writes and the transaction is still
                    // usable.
                    falhou(nomes[i], e.Message());
                } catch (const Exception& e) {
                    falhou(nomes[i], e.Message());
                } catch (const std::exception& e) {
                    falhou(nomes[i], QString::fromUtf8(e.what()));
                }
            }
            return importados;
        },
        [&](int feitos, int total) {
            // Runs once the block is done, so its error lines are final and can join the result
            // before passo is asked whether to go on. Without a passo the run goes to the end.
            erros += errosBloco;
            errosBloco.clear();
            return !passo || passo(feitos, total);
        });
    importados_ = r.Contados;
    // a batch of notes changes what the indexes of notes, products and people select; the
    // shop's other tables (its years of sales) are not read again for it
    if (importados_ > 0)
        data::AtualizaEstatisticasDepois(
            conn,
            TabelasDasNotas() + QStringList{QStringLiteral("PRODUTO"), QStringLiteral("PRODUTO_TRIGRAMA"),
                                            QStringLiteral("PESSOA"), QStringLiteral("PESSOA_TRIGRAMA")});
    return erros;
}

// Looks in the run's cache before the database, so a product repeated over many notes is queried
// once. "SEM GTIN" in any case counts as having no bar code.
int TImportaLote::Produto(const fiscal::nfe::TDetCollectionItem& det) {
    const auto& p = det.Prod;
    // Built the same way as the DESCRICAO of a purchase item, so the item's text equals the key
    // its product was found by. The cut at 100 comes before the trim, so the text never ends in a
    // blank.
    const QString descricao = TrocaAcentos(p.xProd.left(100).trimmed()).toUpper();
    const QString ean = p.cEAN.trimmed();
    const bool gtin = !ean.isEmpty() && ean.toUpper() != QLatin1String("SEM GTIN");
    // The separator keeps the two parts apart: without it, "AGUA" with bar code 789 and "AGUA789"
    // with none would share a key.
    const QString chave = descricao + QLatin1Char('\x1f') + (gtin ? ean : QString());
    if (const auto it = produtos_.constFind(chave); it != produtos_.constEnd()) return *it;
    const int codigo = produtoNoBanco(det, descricao, gtin ? ean : QString());
    // Reached only when the lookup or registration succeeded, so a product that raised leaves no
    // entry.
    produtos_.insert(chave, codigo);
    return codigo;
}

// With a bar code, description and code must both match, so the same description under another
// code becomes a new product. Without one, the description alone decides, whatever bar code the
// register holds. Among duplicates the lowest CODIGO wins, which keeps the choice stable from run
// to run.
int TImportaLote::produtoNoBanco(const fiscal::nfe::TDetCollectionItem& det, const QString& descricao,
                                 const QString& ean) {
    const auto& p = det.Prod;
    const bool gtin = !ean.isEmpty();
    const auto achado =
        gtin ? LeLinha(
                   sessao_.Banco(),
                   QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE DESCRICAO = :D AND CODBARRA = :C "
                                  "ORDER BY CODIGO"),
                   {{"D", descricao}, {"C", ean}})
             : LeLinha(
                   sessao_.Banco(),
                   QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE DESCRICAO = :D ORDER BY CODIGO"),
                   {{"D", descricao}});
    if (achado) return achado->I("CODIGO");
    // The note supplies the names, unit, NCM, CEST and prices; its unit price becomes both cost
    // and sale price. CODBARRA takes the note's text as it came, so "SEM GTIN" is stored too. The
    // fixed item type matters later: DestinoDoProduto reads it, and type 00 means resale.
    QVariantMap c{{"DESCRICAO", descricao},
                  {"CODBARRA", p.cEAN.left(20)},
                  {"UNIDADE", p.uCom.left(3)},
                  {"NCM", p.NCM},
                  {"CEST", p.CEST},
                  {"PR_VENDA", p.vUnCom},
                  {"PR_CUSTO", p.vUnCom},
                  {"QTD_MIN", 1},
                  {"GRUPO", 1},
                  {"EMPRESA", sessao_.Empresa},
                  {"TIPO", QStringLiteral("00-MERCADORIA PARA REVENDA")},
                  {"DT_CADASTRO", sessao_.Hoje()},
                  {"ATIVO", QStringLiteral("S")},
                  {"EFISCAL", QStringLiteral("S")},
                  {"APLICACAO", QString()},
                  {"LOCALIZACAO", QString()}};
    for (const char* n : {"REMEDIO", "GRADE", "COMBUSTIVEL", "IMPRIME_TICKET", "PRECO_VARIAVEL",
                          "PAGA_COMISSAO", "SERVICO", "COMPOSICAO", "RESTAUTANTE"})
        c.insert(QLatin1String(n), QStringLiteral("N"));
    for (const char* z : {"PR_CUSTO2",
                          "PERC_CUSTO",
                          "ESTOQUE_INICIAL",
                          "E_MEDIO",
                          "QTD_FISCAL",
                          "ICMS_DIFERIDO",
                          "ORIGEM",
                          "MVA_NORMAL",
                          "MARGEM",
                          "QTD_ATUAL",
                          "QTD_ATACADO",
                          "PR_CUSTO_ANTERIOR",
                          "PR_VENDA_ANTERIOR",
                          "ULT_COMPRA",
                          "ULT_COMPRA_ANTERIOR",
                          "PRECO_ATACADO",
                          "COMISSAO",
                          "DESCONTO",
                          "MVA",
                          "REDUCAO_BASE",
                          "FCP"})
        c.insert(QLatin1String(z), 0);
    // Each pair is the product's column, then the company's column it is filled from. The order
    // matters because several names differ, as CSTE from CST_ENTRADA. A new product's tax settings
    // thus come from the company row and not from the taxes on the supplier's note.
    const std::pair<const char*, const char*> padroes[] = {{"CFOP", "CFOP"},
                                                           {"CSOSN", "CSOSN"},
                                                           {"CSTIPI", "CST_IPI"},
                                                           {"CSTICMS", "CST_ICMS"},
                                                           {"CSTE", "CST_ENTRADA"},
                                                           {"CSTS", "CST_SAIDA"},
                                                           {"ALIQ_ICM", "ALIQ_ICMS"},
                                                           {"ALIQ_PIS", "ALIQ_PIS"},
                                                           {"ALIQ_COF", "ALIQ_COF"},
                                                           {"ALIQ_IPI", "ALIQ_IPI"},
                                                           {"CFOP_EXTERNO", "CFOP_EXTERNO"},
                                                           {"CSOSN_EXTERNO", "CSOSN_EXTERNO"},
                                                           {"CST_EXTERNO", "CST_EXTERNO"},
                                                           {"ALIQ_ICMS_EXTERNO", "ALIQ_ICMS_EXTERNO"}};
    for (const auto& [produto, empresa] : padroes)
        c.insert(QLatin1String(produto), empresa_.V(QLatin1String(empresa)));
    return registers::InsereProdutoImportado(sessao_, c);
}

// The column list is taken from the first row, so each row must carry the same columns, and none
// may hold the key column, which is appended here. No rows means nothing is prepared and no key is
// drawn.
void TImportaLote::InsereLinhas(const QString& tabela, const QString& chave,
                                const QList<QVariantMap>& linhas) {
    if (linhas.isEmpty()) return;
    data::TConnection& conn = sessao_.Banco();
    QStringList nomes, marcas;
    for (auto it = linhas.first().cbegin(); it != linhas.first().cend(); ++it) {
        nomes << it.key();
        marcas << QLatin1Char(':') + it.key();
    }
    nomes << chave;
    marcas << QLatin1Char(':') + chave;
    // the names come from the code; the data layer's check refuses anything else
    data::ConfereIdentificador(tabela);
    for (const QString& n : nomes)
        data::ConfereIdentificador(n);
    // The names become part of the SQL text, where they cannot be bound as parameters, so the
    // checks above must come first. The values are bound by name on each execution.
    data::TComandoPreparado insere(
        conn,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(", "), marcas.join(", ")));
    // Zero means that no key is in hand and makes the next attempt reserve a range.
    int proxima = 0;
    // Each row is copied, so the key is added without touching the caller's list.
    for (QVariantMap linha : linhas) {
        // Three rows with 41 drawn get 41, 42 and 43. If 42 turns out to be taken, a new range of
        // three is reserved and the second row takes its first key; gaps are accepted. The count
        // starts anew for each row, and a sixth key violation in a row is raised.
        for (int tentativa = 0;; ++tentativa) {
            if (proxima == 0)
                proxima =
                    data::ReservaChaves(conn, "GEN_" + tabela + "_ID", tabela, int(linhas.size()), chave);
            linha.insert(chave, proxima);
            try {
                insere.Executa(linha);
                // Advanced only after a successful insert, so the next row takes the following key
                // without another reservation.
                ++proxima;
                break;
            } catch (const data::EDatabaseError& e) {
                if (!e.IsKeyViolation() || tentativa >= 5) throw;
                proxima = 0; // another terminal took it: drawn again
            }
        }
    }
}

// In SQL a comparison with NULL is never true, so a null document would find nobody in Pessoa and
// each such note would register one more person.
QString TImportaLote::Documento(const QString& formatado) {
    // an empty document is stored and looked up as an empty text, never as null
    return formatado.isEmpty() ? QString(QLatin1String("")) : formatado;
}

// The callback runs only when nobody is found, and a person found is returned without any update
// from the note.
int TImportaLote::Pessoa(const QString& documento, const std::function<int()>& registra) {
    // by the digits, whatever punctuation the register stored; without any, the person
    // stored without a document
    if (!br::SomenteDigitos(documento).isEmpty()) {
        const std::optional<int> achada = registers::TServicoPessoa(sessao_).PessoaDoDocumento(documento);
        return achada ? *achada : registra();
    }
    // An exact match on the stored text, lowest code first. Notes without a document therefore
    // share one person instead of each getting a new one.
    const auto achada =
        LeLinha(sessao_.Banco(),
                QStringLiteral("SELECT FIRST 1 CODIGO FROM PESSOA WHERE CNPJ = :CNPJ ORDER BY CODIGO"),
                {{"CNPJ", documento}});
    return achada ? achada->I("CODIGO") : registra();
}

// The result is origin then situation: origin 1 with CST 10 gives "110".
QString TImportaLote::CstIcms(const fiscal::nfe::TDetCollectionItem& det) {
    const auto& icms = det.Imposto.ICMS;
    return fiscal::OrigToStr(icms.orig) + fiscal::CSTICMSToStr(icms.CST);
}

// Writes one supplier note as a purchase. The order is fixed by what each step needs: the supplier
// before the header that names it, the header before the items that carry its ID, and the items
// before the two closing calls that work on the stored purchase.
bool TImportaCompraLote::Grava(const fiscal::nfe::NotaFiscal& nota) {
    const auto& nfe = nota.NFe();
    data::TConnection& conn = sessao_.Banco();
    const QString chave = nfe.procNFe.chNFe.left(44);
    // Asked before anything is written, so a note already stored registers neither a supplier nor
    // products.
    if (data::ExecScalar(conn, QStringLiteral("SELECT COUNT(*) FROM COMPRA WHERE CHAVE = :C"), {{"C", chave}})
            .toInt() > 0)
        return false; // imported before
    const auto& emitente = nfe.Emit;
    const auto& end = emitente.EnderEmit;
    const TDocumentoPessoa doc = FormataDocumento(emitente.CNPJCPF);
    // The texts are cut to a fixed length per column, after the accents are replaced and the
    // letters raised; the replacement is one character for one, so it does not shift the cut.
    const int fornecedor = Pessoa(doc.Texto, [&] {
        return registers::TServicoPessoa(sessao_).InsereFornecedor(
            {{"RAZAO", TrocaAcentos(emitente.xNome).toUpper().left(100)},
             {"FANTASIA", TrocaAcentos(emitente.xFant).toUpper().left(50)},
             {"ENDERECO", TrocaAcentos(end.xLgr).toUpper().left(50)},
             {"NUMERO", end.nro.left(10)},
             {"BAIRRO", TrocaAcentos(end.xBairro).toUpper().left(35)},
             {"MUNICIPIO", end.xMun.toUpper().left(35)},
             {"CODMUN", end.cMun},
             {"UF", end.UF.toUpper()},
             {"CEP", Cep(end.CEP)},
             {"FONE1", end.fone.left(14)},
             {"CNPJ", doc.Texto},
             {"TIPO", doc.Tipo},
             {"IE", emitente.IE}});
    });
    // Read from the register and not from the note: a supplier found there may hold another UF,
    // and the register's is the one that decides the entry CFOP. It must follow Pessoa, which may
    // just have created the row.
    const QString ufFornecedor =
        data::ExecScalar(conn, QStringLiteral("SELECT UF FROM PESSOA WHERE CODIGO = :C"), {{"C", fornecedor}})
            .toString();
    const auto& t = nfe.Total.ICMSTot;
    // the totals group carries no IPI, PIS or COFINS base: the header sums its items' bases,
    // as the single import does, so that a base never stands as the tax's value
    double baseIpi = 0, basePis = 0, baseCofins = 0;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const auto& imp = nfe.Det[i].Imposto;
        baseIpi += imp.IPI.vBC;
        basePis += imp.PIS.vBC;
        baseCofins += imp.COFINS.vBC;
    }
    const QDate emissao = nfe.Ide.dEmi.date();
    QVariantMap totais;
    // ColunasTotalCompra pairs a column name with a pointer to a member of the totals group, so a
    // further total is added to that table and not here.
    for (const TColunaTotalCompra& c : ColunasTotalCompra())
        totais.insert(QLatin1String(c.compra), t.*c.membro);
    // The callback gets the key and starts from a fresh copy of the totals, so it builds a
    // complete row whichever key it is given. Fields set by name replace a total of the same name.
    // The entry date is the note's issue date, not the day of the import.
    const int id = InsereComChave(conn, QStringLiteral("COMPRA"), QStringLiteral("ID"), [&](int c) {
        QVariantMap cab = totais;
        cab.insert(QVariantMap{{"ID", c},
                               {"EMPRESA", sessao_.Empresa},
                               {"FORNECEDOR", fornecedor},
                               {"NOME", TrocaAcentos(emitente.xNome).toUpper().left(100)},
                               {"STATUS", QStringLiteral("F")},
                               {"DTENTRADA", emissao},
                               {"DTEMISSAO", emissao},
                               {"NR_NOTA", QString::number(nfe.Ide.nNF)},
                               {"MODELO", QString::number(nfe.Ide.modelo)},
                               {"SERIE", QString::number(nfe.Ide.serie)},
                               {"CHAVE", chave},
                               {"BASE_IPI", br::ArredondaReais(baseIpi)},
                               {"BASE_PIS", br::ArredondaReais(basePis)},
                               {"BASE_COF", br::ArredondaReais(baseCofins)},
                               {"XML", xmlArquivo_},
                               {"GERA_CP", QStringLiteral("N")},
                               {"GERA_ES", QStringLiteral("N")},
                               {"AJUSTA_PC", QStringLiteral("N")},
                               {"AJUSTA_PV", QStringLiteral("N")},
                               {"EHFISCAL", QStringLiteral("S")},
                               {"LEUXML", QStringLiteral("S")}});
        InsereLinha(conn, QStringLiteral("COMPRA"), cab);
    });
    const bool simples = Simples(nota);
    QList<QVariantMap> itens;
    // Becomes true when at least one item was changed by the credit rules; only then is the
    // header's ICMS recomputed.
    bool semCredito = false;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const auto& det = nfe.Det[i];
        const auto& p = det.Prod;
        const auto& icms = det.Imposto.ICMS;
        const auto& imp = det.Imposto;
        QString cst = CstIcms(det);
        // Purchases from a Simples supplier, and items with CST 00 but no ICMS value, are booked
        // as "041". The whole code is replaced, origin included: "100" with a zero value also
        // becomes "041".
        if (simples || (fiscal::CSTICMSToStr(icms.CST) == QLatin1String("00") && icms.vICMS == 0))
            cst = QStringLiteral("041");
        // Must come before the operation below, which reads the item type by this code; the
        // product may have been registered a moment ago.
        const int produto = Produto(det);
        // The CST given here is the replaced one, so for a Simples supplier the retained tax shows
        // only through the CSOSN, the supplier's CFOP or the ST value. As an example of the entry
        // CFOP, resale goods from the shop's own state enter as 1102, or as 1403 under ST.
        TOperacaoEntrada op{
            p.CFOP, ufFornecedor, empresa_.S("UF"), DestinoDoProduto(conn, produto),
            RecebidaComSubstituicao(cst, fiscal::CSOSNIcmsToStr(icms.CSOSN), p.CFOP, icms.vICMSST)};
        itens << QVariantMap{{"FK_COMPRA", id},
                             {"EMPRESA", sessao_.Empresa},
                             {"ITEM", p.nItem},
                             {"FK_PRODUTO", produto},
                             {"DESCRICAO", TrocaAcentos(p.xProd.left(100).trimmed()).toUpper()},
                             {"QTD", p.qCom},
                             {"VL_UNITARIO", p.vUnCom},
                             {"VL_ITEM", p.vProd},
                             {"FRETE1", p.vFrete},
                             {"SEGURO", p.vSeg},
                             {"DESPESA", p.vOutro},
                             {"DESCONTO", p.vDesc},
                             {"BLOQUEADO", QStringLiteral("S")},
                             {"CST_ICM", cst},
                             {"CSOSN", fiscal::CSOSNIcmsToStr(icms.CSOSN)},
                             {"CFOP", CfopEntrada(op)},
                             {"SITUACAO", QStringLiteral("F")},
                             {"GERA_ES", QStringLiteral("N")}};
        for (const TColunaSituacaoCompra& c : ColunasSituacaoCompra())
            itens.last().insert(QLatin1String(c.compra), c.texto(imp));
        // An entry of the table without a purchase column has a null name and is skipped.
        for (const TColunaImpostoCompra& c : ColunasImpostoCompra())
            if (c.compra) itens.last().insert(QLatin1String(c.compra), c.Valor(imp));
        // Has to follow the tax columns, because it rewrites some of them. The call stands left of
        // the || so that each item is adjusted, even after an earlier one has set the flag.
        semCredito = AplicaCreditoEntrada(itens.last(), op.Destino, op.Substituicao,
                                          itens.last().value("CFOP").toString()) ||
                     semCredito;
    }
    InsereLinhas(QStringLiteral("COMPRA_ITENS"), QStringLiteral("ID"), itens);
    TServicoCompra::CompletaTotaisItens(conn, id);
    // Until here the header holds the note's own totals. If two items carry ICMS of 18 and 9 and
    // the first enters under ST for resale, the header's value goes from 27 to 9, in step with the
    // items.
    if (semCredito) IcmsDoCabecalhoPelosItens(conn, id);
    return true;
}

// Finds the note's recipient or registers it as a client. The recipient has a single name here, so
// it fills both RAZAO and FANTASIA at their own lengths.
int TImportaEmitidasLote::cliente(const fiscal::nfe::NotaFiscal& nota) {
    const auto& dest = nota.NFe().Dest;
    const auto& end = dest.EnderDest;
    const TDocumentoPessoa doc = FormataDocumento(dest.CNPJCPF);
    const bool nfce = modelo_ == 65;
    const QString documento = Documento(doc.Texto);
    return Pessoa(documento, [&] {
        // The district keeps its accents for an NFC-e and loses them otherwise: "São José" is
        // stored as "SÃO JOSÉ" or as "SAO JOSE".
        const QString bairro = nfce ? end.xBairro.toUpper() : TrocaAcentos(end.xBairro).toUpper();
        return registers::TServicoPessoa(sessao_).InsereClienteNota(
            {{"RAZAO", TrocaAcentos(dest.xNome).toUpper().left(100)},
             {"FANTASIA", TrocaAcentos(dest.xNome).toUpper().left(50)},
             {"ENDERECO", TrocaAcentos(end.xLgr).toUpper().left(50)},
             {"NUMERO", end.nro.left(10)},
             {"BAIRRO", bairro.left(35)},
             {"MUNICIPIO", end.xMun.toUpper().left(35)},
             {"CODMUN", end.cMun},
             {"UF", end.UF.toUpper()},
             {"CEP", Cep(end.CEP)},
             {"FONE1", end.fone.left(14)},
             {"CNPJ", documento},
             {"TIPO", Documento(doc.Tipo)},
             {"IE", dest.IE},
             {"REGIME_TRIBUTARIO", QStringLiteral("SIMPLES")}});
    });
}

// Returns true or raises, so a refused note gives an error line and undoes its whole file rather
// than being passed over.
bool TImportaEmitidasLote::Grava(const fiscal::nfe::NotaFiscal& nota) {
    const auto& nfe = nota.NFe();
    const bool nfce = modelo_ == 65;
    // only the shop's own notes, as the authority accepted them
    const QString cnpjEmpresa = br::SomenteDigitos(empresa_.S("CNPJ"));
    // Digits are compared, so punctuation in the register does not matter. The test for empty
    // comes first, because an empty company CNPJ would otherwise equal an issuer without one.
    if (cnpjEmpresa.isEmpty() || br::SomenteDigitos(nfe.Emit.CNPJCPF) != cnpjEmpresa)
        throw ECompra(QStringLiteral("Nota não emitida pela empresa logada!"));
    if (nfe.procNFe.nProt.trimmed().isEmpty())
        throw ECompra(QStringLiteral("Nota sem protocolo de autorização!"));
    // Comes after both checks, so a refused note never gets as far as registering a client.
    const int idCliente = cliente(nota);
    const auto& t = nfe.Total.ICMSTot;
    const QDate emissao = nfe.Ide.dEmi.date();
    // A note without an exit time gets midnight.
    const QTime saida = nfe.Ide.hSaiEnt.isValid() ? nfe.Ide.hSaiEnt.time() : QTime(0, 0);
    // The key is taken from the note's ID, which holds the letters "NFe" and then the 44 digits;
    // hence the start at 3.
    QVariantMap cab{{"SITUACAO", nfce ? QStringLiteral("T") : QStringLiteral("2")},
                    {"FKEMPRESA", sessao_.Empresa},
                    {"FK_CAIXA", 1},
                    {"FK_USUARIO", 1},
                    {"FK_VENDEDOR", 1},
                    {"ID_EMITENTE", 1},
                    {"ID_CLIENTE", idCliente},
                    {"FLAG", QStringLiteral("N")},
                    {"DATA_EMISSAO", emissao},
                    {"DATA_SAIDA", emissao},
                    {"HORA_EMISSAO", saida},
                    {"HORA_SAIDA", saida},
                    {"NUMERO", nfe.Ide.nNF},
                    {"MODELO", QString::number(nfe.Ide.modelo)},
                    {"SERIE", QString::number(nfe.Ide.serie)},
                    {"CHAVE", nfe.infNFe.ID.mid(3, 44)},
                    {"PROTOCOLO", nfe.procNFe.nProt},
                    {"SUBTOTAL", t.vProd},
                    {"DESCONTO", t.vDesc},
                    {"TOTAL", t.vNF},
                    {"BASEICMS", t.vBC},
                    {"TOTALICMS", t.vICMS},
                    {"TOTALICMSPIS", t.vPIS},
                    {"TOTALICMSCOFINS", t.vCOFINS},
                    {"XML", xmlArquivo_}};
    // The two header tables differ in columns: ABERTO is filled only for an NFC-e; freight,
    // insurance and other expenses only for an NF-e.
    if (nfce) {
        cab.insert("ABERTO", QStringLiteral("N"));
    } else {
        cab.insert("FRETE", t.vFrete);
        cab.insert("SEGURO", t.vSeg);
        cab.insert("OUTROS", t.vOutro);
    }
    QList<QVariantMap> itens;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const auto& det = nfe.Det[i];
        const auto& p = det.Prod;
        const auto& icms = det.Imposto.ICMS;
        const auto& imp = det.Imposto;
        // These are the shop's own exits, so CFOP and CST are stored as the note has them, without
        // the conversion a purchase item goes through.
        QVariantMap item{{"ID_PRODUTO", Produto(det)},
                         {"NCM", p.NCM.left(10)},
                         {"CFOP", p.CFOP.left(4)},
                         {"UNIDADE", p.uCom.left(3)},
                         {"QTD", p.qCom},
                         {"PRECO", p.vUnCom},
                         {"COD_BARRA", p.cEAN.left(14)},
                         {"BLOQUEADO", QStringLiteral("S")},
                         {"CST", CstIcms(det)},
                         {"CSOSN", fiscal::CSOSNIcmsToStr(icms.CSOSN)}};
        item.insert(dfe::ColunasImpostoItem(imp));
        // The same amounts go under different column names: the item's total is VALOR_ITEM for an
        // NFC-e and TOTAL for an NF-e, its discount VDESCONTO or DESCONTO.
        if (nfce) {
            item.insert("VALOR_ITEM", p.vProd);
            item.insert("VDESCONTO", p.vDesc);
        } else {
            item.insert("TOTAL", p.vProd);
            item.insert("DESCONTO", p.vDesc);
            item.insert("FRETE", p.vFrete);
            item.insert("DESPESAS", p.vOutro);
            item.insert("SEGURO", p.vSeg);
            item.insert("GERA_ES", QStringLiteral("N"));
        }
        itens << item;
    }
    // Header and items are handed over together, and neither gets a record key here.
    dfe::GravaNotaImportada(sessao_.Banco(), nfce ? dfe::TTabelaNota::NFCe : dfe::TTabelaNota::NFe, cab,
                            itens);
    return true;
}

} // namespace qelt::purchases
