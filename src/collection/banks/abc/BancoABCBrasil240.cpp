// Banco ABC Brasil CNAB 240: one batch with segments P, Q, R, S and Y per title, counts
// and totals per collection kind, and the T/U return.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/abc/BancoABCBrasil.h"
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString TipoPessoaABC240(TVizePessoa pessoa) {
    constexpr QStringView kCodigos = u"129"; // by the enum's order; any other blank
    return pessoa >= 0 && pessoa < kCodigos.size() ? kCodigos.mid(pessoa, 1).toString() : u" "_s;
}

// The bank's code of each collection kind, by TVizeCaracTitulo (tcSimples .. tcDescontada).
constexpr char16_t kTiposCobrancaABC[] = u"1534";

} // namespace

QString TVizeBancoABCBrasil::GerarRegistroHeader240(int NumeroRemessa) {
    ZerarContadores240();

    const TVizeCedente& c = Cedente();
    const QString tipo = c.TipoInscricao() == pJuridica ? u"2"_s : u"1"_s;
    const QString nome = MaiusculasAZ(TextoSemAcento(c.Nome));

    // The file's and the lot's headers name the beneficiary and the file alike.
    const auto cabecalho = [&](QStringView chave) {
        TRegistroCNAB registro(RegistroDaPasta(chave), Fontes(nullptr, NumeroRemessa));
        registro.Campo(u"cedente.tipo_inscricao", tipo)
            .Campo(u"conta.convenio", c.Convenio)
            .Campo(u"cedente.nome", nome);
        return registro;
    };
    return Linhas({cabecalho(u"HeaderArquivo240").Texto(), cabecalho(u"HeaderLote240").Texto()});
}

QString TVizeBancoABCBrasil::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TVizeCedente& c = Cedente();
    const QString movimento =
        TextosDados::CodigoDoTipo(u"abc", u"CodigoMovimentoABC240", t.OcorrenciaOriginal.Tipo, u"01");

    // The bank has no code for other kinds: left blank and not counted.
    const QString tipoCobranca = ContarCobranca240(t.CaracTitulo, t.ValorDocumento())
                                     ? QString(QChar(kTiposCobrancaABC[t.CaracTitulo]))
                                     : u" "_s;

    c.TipoCarteira = tctRegistrada;
    c.TipoDocumento = tdoTipo2;
    c.ResponEmissao = tbCliEmite;

    const bool comMora = t.ValorMoraJuros > 0;
    const bool comDesconto = t.ValorDesconto > 0 && t.DataDesconto.isValid();

    t.Instrucao1 = t.Instrucao1.trimmed();
    t.Instrucao2 = t.Instrucao2.trimmed();
    QString diasProtesto = u"00"_s;
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        if (t.Instrucao1.isEmpty())
            t.Instrucao1 = u"1"_s;
        else if (!QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s}.contains(t.Instrucao1))
            throw qelt::Exception(u"Código de protesto informado incorretamente!"_s);
        diasProtesto = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    } else {
        t.Instrucao1 = u"3"_s;
    }
    if (t.Instrucao2.isEmpty())
        t.Instrucao2 = u"2"_s;
    else if (!QStringList{u"1"_s, u"2"_s, u"3"_s}.contains(t.Instrucao2))
        throw qelt::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);
    const qint64 diasBaixa = t.DataBaixa.isValid() ? qMax<qint64>(0, t.Vencimento().daysTo(t.DataBaixa)) : 0;

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QString cep = OnlyNumber(s.CEP);
    const QString digito = CalcularDigitoVerificador(&t);

    QStringList segmentos;
    // Each segment of the title: its place in the lot and the title's command.
    auto segmento = [&](QStringView chave) {
        TRegistroCNAB registro(RegistroDaPasta(chave), Fontes(ATitulo));
        registro.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", movimento);
        return registro;
    };

    TRegistroCNAB p = segmento(u"SegmentoP");
    p.Campo(u"cedente.modalidade", c.Modalidade)
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"titulo.carteira", tipoCobranca)
        .Campo(u"boleto.distribuicao", c.IdentDistribuicao == tbBancoDistribui ? u"1"_s : u"2"_s)
        .Campo(u"titulo.numero_documento", t.SeuNumero)
        .Campo(u"titulo.aceite", t.Aceite == atSim ? u"S"_s : u"N"_s)
        .Campo(u"juros.codigo", comMora ? u"1"_s : u"3"_s)
        .Data(u"juros.data", comMora ? t.DataMoraJuros : QDate())
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.codigo", comDesconto ? u"1"_s : u"0"_s)
        .Data(u"desconto.data", comDesconto ? t.DataDesconto : QDate())
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"titulo.seu_numero", t.NossoNumero() + digito)
        .Campo(u"protesto.codigo", t.Instrucao1)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"baixa.codigo", t.Instrucao2)
        .Campo(u"baixa.dias", diasBaixa);
    segmentos << p.Texto();

    TRegistroCNAB q = segmento(u"SegmentoQ");
    q.Campo(u"sacado.tipo_inscricao", TipoPessoaABC240(s.Pessoa))
        .Campo(u"sacado.nome", s.NomeSacado.trimmed())
        .Campo(u"sacado.endereco",
               (s.Logradouro.trimmed() + u' ' + s.Numero.trimmed() + s.Complemento.trimmed()).trimmed())
        .Campo(u"sacado.bairro", s.Bairro.trimmed())
        .Campo(u"sacado.cep", CampoN(cep.left(5), 5))
        .Campo(u"sacado.cep_sufixo", CampoN(cep.mid(5, 3), 3))
        .Campo(u"sacado.cidade", s.Cidade.trimmed())
        .Campo(u"avalista.tipo_inscricao", a.CNPJCPF.isEmpty() ? u"0"_s : TipoPessoaABC240(a.Pessoa));
    segmentos << q.Texto();

    const bool comMulta = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoR");
    r.Campo(u"multa.codigo", comMulta ? u"2"_s : u"0"_s)
        .Data(u"multa.data", comMulta ? t.DataMulta : QDate())
        .Campo(u"multa.valor", comMulta ? RoundHalfEven(t.PercentualMulta * 10000) : qint64(0));
    segmentos << r.Texto();

    TRegistroCNAB sReg = segmento(u"SegmentoS");
    sReg.Campo(u"mensagem", t.Mensagem.isEmpty()
                                ? QString()
                                : CampoA(t.Mensagem.value(0), 70) + CampoA(t.Mensagem.value(1), 70));
    segmentos << sReg.Texto();

    if (t.ListaDadosNFe().Count() > 0) {
        TRegistroCNAB y = segmento(u"SegmentoY");
        PlataformaABC::CamposNFe(y, t, 0, 2, QString(44, u'0'));
        segmentos << y.Texto();
    }
    return segmentos.join(u"\r\n"_s);
}

void TVizeBancoABCBrasil::ConferirBancoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString& header = ARetorno[0];
    if (Ler(header, u"RetornoHeader240", u"banco") != u"246")
        throw qelt::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno do banco\r\n"_s +
                              u"Banco ABC Brasil"_s);
    const QString documento =
        OnlyNumber(Ler(header, u"RetornoHeader240", u"cedente.documento").toString()).right(14);
    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(Cedente().CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
}

void TVizeBancoABCBrasil::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeCedente& c = Cedente();
    auto ler = [&](QStringView chave) { return Ler(ARetorno[0], u"RetornoHeader240", chave).toString(); };
    c.Nome = ler(u"cedente.nome");
    c.CodigoCedente = ler(u"cedente.codigo");
    // The kind first, so that the document is checked as what it is.
    c.SetTipoInscricao(StrToIntDef(ler(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
    c.SetCNPJCPF(OnlyNumber(ler(u"cedente.documento")).right(14));
}

// Called by the reader at the end of every segment T: the payer and the motives.
void TVizeBancoABCBrasil::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"RetornoT", chave); };
    t.Sacado.Pessoa = ler(u"sacado.tipo_inscricao") == u"1" ? pFisica : pJuridica;
    t.Sacado.CNPJCPF = ler(u"sacado.documento").trimmed().toString();
    t.Sacado.NomeSacado = ler(u"sacado.nome").trimmed().toString();

    t.MotivoRejeicaoComando.clear();
    t.DescricaoMotivoRejeicaoComando.clear();
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoTituloDDARecusadoCIP) {
        const QString motivo = ler(u"motivo.cip").toString();
        AdicionarMotivo(t, motivo, motivo);
        return;
    }
    // An occurrence the tables give no code has no motive texts: the motive is kept with
    // an empty text and the file goes on.
    const QString codigoOcorrencia = CodigoOcorrenciaOuVazio(tipo);
    const QStringView motivos = ler(u"motivos");
    for (int k = 0; k < 5; ++k) {
        const QString motivo = motivos.mid(2 * k, 2).toString();
        const QString aparado = motivo.trimmed();
        if (aparado.isEmpty() || aparado == u"00") continue;
        AdicionarMotivo(t, motivo,
                        codigoOcorrencia.isEmpty() ? QString() : MotivoDoCodigo(codigoOcorrencia, motivo));
    }
}

} // namespace qelt::collection
