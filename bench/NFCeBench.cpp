// Closing a 50-item sale from concluded to a stored authorised NFC-e and a finished sale (rows,
// document, signature, schema check, send answered at once by an in-process stub, answer,
// fiscal stock, sale row), beside our bare signing of the same note, in one run. Target 4x; the
// run exits non-zero above it.
// Run: build/bench/bench_nfce ../shared/schemas/PL_009_V4
#include "BaseBench.h"
#include "core/Sessao.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

namespace {

constexpr int kItens = 50;
constexpr int kVoltas = 20;

void execBench(data::TConnection& c, const QString& sql, const QVariantMap& p = {}) {
    try {
        data::ExecStatement(c, sql, p);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(e.Message()));
        throw;
    }
}

int vendaBench(data::TConnection& c) {
    const int venda = data::ExecScalar(c, "SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_MASTER").toInt();
    data::TTransactionGuard g(c);
    for (int i = 1; i <= kItens; ++i)
        execBench(c,
                  "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
                  "VDESCONTO, "
                  "ACRESCIMO, TOTAL) VALUES ((SELECT COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_DETALHE), :V, :I, "
                  ":P, 2, "
                  "3, 6, 0, 0, 6)",
                  {{"V", venda}, {"I", i}, {"P", 19 + i}});
    execBench(c,
              "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
              "((SELECT "
              "COALESCE(MAX(CODIGO),0)+1 FROM VENDAS_FPG), :V, 1, 'D', :T, 'N')",
              {{"V", venda}, {"T", kItens * 6.0}});
    execBench(
        c,
        "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, "
        "DINHEIRO, TROCO, SITUACAO, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, DATA_EMISSAO) VALUES (:V, 1, 1, :T, "
        "0, 0, :T, :T, 0, 'A', 1, 1, 1, CURRENT_DATE)",
        {{"V", venda}, {"T", kItens * 6.0}});
    g.Commit();
    return venda;
}

// The text between `antes` and the next `depois`: the stub's own work kept to a plain search.
QString capturaBench(const QString& texto, QLatin1String antes, QLatin1Char depois) {
    const qsizetype i = texto.indexOf(antes);
    if (i < 0) return {};
    const qsizetype inicio = i + antes.size(), fim = texto.indexOf(depois, inicio);
    return fim < 0 ? QString() : texto.mid(inicio, fim - inicio);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_nfce <pasta dos schemas PL_009_V4>\n");
        return 2;
    }
    TBaseBench base(QStringLiteral("bench_nfce"));
    data::TConnection& c = base.conn;
    execBench(c,
              "INSERT INTO EMPRESA (CODIGO, CNPJ, IE, RAZAO, FANTASIA, ENDERECO, NUMERO, BAIRRO, ID_CIDADE, "
              "CIDADE, "
              "UF, ID_UF, CEP, FONE, CRT, INFORMAR_GTIN, EXIBE_ESTOQUE_FISCAL) VALUES (1, '11222333000181', "
              "'110042490114', 'LOJA LTDA', 'LOJA', 'RUA A', '10', 'CENTRO', 3550308, 'SAO PAULO', 'SP', 35, "
              "'01001000', '1133334444', 3, 'N', 'S')");
    execBench(
        c,
        "INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, TIPO_APLICATIVO, VERSAODF, AMBIENTE) VALUES "
        "(1, 1, 'N', 3, 1)");
    execBench(c, "INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE) VALUES ('CAIXA01', 'S', '1')");
    execBench(
        c, "INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, '', '', '', '', '')");
    // fifty products of one NCM: every line reads its own product
    for (int p = 20; p < 20 + kItens; ++p)
        execBench(c,
                  "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, NCM, CFOP, "
                  "CSTICMS, "
                  "CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, QTD_ATUAL, QTD_FISCAL) VALUES (:P, 1, 'CAFE ' "
                  "|| :P, "
                  "'SEM GTIN', 'UN', 3, '09012100', '5102', '000', '01', 18, 1.65, 7.6, '0', 100000, 100000)",
                  {{"P", p}});
    execBench(c, "INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
                 "('09012100', '13.45', '15.45', '18.00', '0')");
    execBench(c, "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");

    fn::TVizeNFe comp;
    fn::TConfiguracoesNFe& cf = comp.Configuracoes();
    fiscal::teste::ConfigurarOpenSSL(comp.SSL());
    cf.Certificados().SetSenha(fiscal::teste::kSenha);
    cf.Certificados().SetDadosPFX(
        fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
    cf.Geral().SetModeloDF(fn::moNFCe);
    cf.Geral().SetVersaoDF(fn::ve400);
    cf.Geral().SetIdCSC(QStringLiteral("1"));
    cf.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    cf.WebServices().SetUF(QStringLiteral("SP"));
    cf.WebServices().Ambiente = fiscal::taHomologacao;
    cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
    cf.Arquivos().SetPathSalvar(base.dir.filePath("docs"));
    cf.Arquivos().PathNFe = base.dir.filePath("notas");
    cf.Arquivos().SetPathSchemas(QString::fromLocal8Bit(argv[1]) + u'/');
    const QString ini =
        QStringLiteral("[NFCe_SP_H]\nNfeAutorizacao_4.00=https://127.0.0.1:1/a\n"
                       "NfeConsultaProtocolo_4.00=https://127.0.0.1:1/c\n"
                       "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                       "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n");
    QFile f(base.dir.filePath("servicos.ini"));
    f.open(QIODevice::WriteOnly);
    f.write(ini.toUtf8());
    f.close();
    cf.WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    cf.Arquivos().SetIniServicos(f.fileName());
    cf.WebServices().Params.clear();
    comp.CarregarIniParams(false);
    // the authority answers at once, in process
    comp.OnTransmit = [](const QString& dados, const QString&, const QString&, const QString&,
                         QString& resposta, int& http, int& interno) {
        http = 200;
        interno = 0;
        resposta =
            QStringLiteral(
                "<soap:Envelope "
                "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
                "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\"><retEnviNFe "
                "xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                "versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>B</verAplic>"
                "<cStat>104</cStat><xMotivo>Lote "
                "processado</xMotivo><cUF>35</cUF><dhRecbto>2026-05-10T10:16:01-"
                "03:00</dhRecbto><protNFe "
                "versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>B</verAplic><chNFe>%1"
                "</chNFe><dhRecbto>2026-05-10T10:16:02-03:00</dhRecbto><nProt>135260000000042</"
                "nProt><digVal>%2"
                "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
                "</retEnviNFe></nfeResultMsg></soap:Body></soap:Envelope>")
                .arg(capturaBench(dados, QLatin1String("Id=\"NFe"), QLatin1Char('"')),
                     capturaBench(dados, QLatin1String("<DigestValue>"), QLatin1Char('<')));
    };

    core::TSessao sessao(&c);
    sessao.Empresa = 1;
    sessao.Usuario = 1;
    sessao.Terminal = QStringLiteral("CAIXA01");
    dfe::TServicoEmissaoNFCe emissao(sessao, 1);

    // warm-up: schemas, certificate, first statements
    if (emissao.EmiteNFCe(comp, vendaBench(c)).Situacao != "T") {
        std::fprintf(stderr, "a nota não foi autorizada\n");
        return 1;
    }
    qint64 fechamento = 0, assinatura = 0, novos = 0;
    for (int i = 0; i < kVoltas; ++i) {
        const int venda = vendaBench(c);
        // only the closing's own statements: the bench's sale and bare side are not counted
        const qint64 preparos = base.Preparos();
        QElapsedTimer t;
        t.start();
        const auto r = emissao.EmiteNFCe(comp, venda);
        fechamento += t.nsecsElapsed();
        novos += base.Preparos() - preparos;
        if (r.Situacao != "T") return 1;
        // the same note, signed bare
        dfe::TServicoNFCe nfce(sessao);
        nfce.PreencheNFCe(comp, r.Master, QStringLiteral("ON"));
        t.restart();
        comp.NotasFiscais().Assinar();
        assinatura += t.nsecsElapsed();
    }
    const double fm = fechamento / 1e6 / kVoltas, a = assinatura / 1e6 / kVoltas;
    std::printf("fechamento de %d itens: %.2f ms; assinatura pura: %.2f ms; razão %.1fx (limite 4x)\n",
                kItens, fm, a, fm / a);
    // every statement of a closing is prepared once per connection: the first closing did it
    std::printf("comandos preparados nos %d fechamentos depois do primeiro: %lld\n", kVoltas, novos);
    return fm / a <= 4 && novos == 0 ? 0 : 1;
}
