// Banco ABC Brasil CNAB 240: one batch with segments P, Q, R, S and Y per title, counts
// and totals per collection kind, and the T/U return.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/abc/BancoABCBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString NomeCedenteABC240(const QString& nome) {
    return MaiusculasAZ(TextoSemAcento(nome));
}

QString TipoPessoaABC240(TVizePessoa pessoa) {
    switch (pessoa) {
    case pFisica:
        return u"1"_s;
    case pJuridica:
        return u"2"_s;
    case pOutras:
        return u"9"_s;
    default:
        return u" "_s;
    }
}

QString CodigoMovimentoABC240(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"abc", u"CodigoMovimentoABC240", tipo, u"01");
}

// The bank's code of each collection kind, by TVizeCaracTitulo (tcSimples .. tcDescontada).
constexpr char16_t kTiposCobrancaABC[] = u"1534";

bool CobrancaContadaABC(TVizeCaracTitulo carac) {
    return carac >= tcSimples && carac <= tcDescontada;
}

} // namespace

int TVizeBancoABCBrasil::QtdCobranca(TVizeCaracTitulo carac) const {
    return CobrancaContadaABC(carac) ? fpQtdCobranca[carac] : 0;
}

double TVizeBancoABCBrasil::TotalCobranca(TVizeCaracTitulo carac) const {
    return CobrancaContadaABC(carac) ? fpTotalCobranca[carac] : 0;
}

QString TVizeBancoABCBrasil::GerarRegistroHeader240(int NumeroRemessa) {
    ISequencia = 0;
    fpQtdCobranca = {};
    fpTotalCobranca = {};

    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString tipo = c.TipoInscricao() == pJuridica ? u"2"_s : u"1"_s;
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString nome = NomeCedenteABC240(c.Nome);

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"abc", u"HeaderArquivo240"));
    arquivo << fpNumero << tipo << documento << c.Convenio << c.Convenio << nome << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa;
    TRegistroCNAB lote(DescricoesDados::Registro(u"abc", u"HeaderLote240"));
    lote << fpNumero << tipo << documento << c.Convenio << c.Convenio << nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoABCBrasil::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TVizeCedente& c = Cedente();
    const QString movimento = CodigoMovimentoABC240(t.OcorrenciaOriginal.Tipo);

    // The bank has no code for other kinds: left blank and not counted.
    QString tipoCobranca = u" "_s;
    if (CobrancaContadaABC(t.CaracTitulo)) {
        tipoCobranca = QChar(kTiposCobrancaABC[t.CaracTitulo]);
        ++fpQtdCobranca[t.CaracTitulo];
        fpTotalCobranca[t.CaracTitulo] += t.ValorDocumento();
    }

    c.TipoCarteira = tctRegistrada;
    c.TipoDocumento = tdoTipo2;
    c.ResponEmissao = tbCliEmite;

    const bool comMora = t.ValorMoraJuros > 0;
    const QString codigoMora = comMora ? u"1"_s : u"3"_s;
    const QString dataMora = comMora ? DataCNAB(t.DataMoraJuros) : u"00000000"_s;
    const bool comDesconto = t.ValorDesconto > 0 && t.DataDesconto.isValid();
    const QString codigoDesconto = comDesconto ? u"1"_s : u"0"_s;
    const QString dataDesconto = comDesconto ? DataCNAB(t.DataDesconto) : u"00000000"_s;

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
    const QString tipoAvalista = a.CNPJCPF.isEmpty() ? u"0"_s : TipoPessoaABC240(a.Pessoa);
    const QString endereco =
        (s.Logradouro.trimmed() + u' ' + s.Numero.trimmed() + s.Complemento.trimmed()).trimmed();
    const QString cep = OnlyNumber(s.CEP);
    const QString digito = CalcularDigitoVerificador(&t);

    QStringList segmentos;
    auto inicio = [&](const TDescricaoRegistro& d) -> TRegistroCNAB {
        TRegistroCNAB registro(d);
        registro << fpNumero << ++ISequencia << movimento;
        return registro;
    };

    TRegistroCNAB p = inicio(DescricoesDados::Registro(u"abc", u"SegmentoP"));
    p << c.Convenio << c.Modalidade << t.NossoNumero() << digito << tipoCobranca
      << (c.IdentDistribuicao == tbBancoDistribui ? u"1"_s : u"2"_s) << t.SeuNumero
      << DataCNABCurta(t.Vencimento()) << CampoValorCurto(t.ValorDocumento(), 15)
      << (t.Aceite == atSim ? u"S"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << codigoMora << dataMora
      << CampoValorCurto(t.ValorMoraJuros, 15) << codigoDesconto << dataDesconto
      << CampoValorCurto(t.ValorDesconto, 15) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15) << t.NossoNumero() + digito << t.Instrucao1 << diasProtesto
      << t.Instrucao2 << diasBaixa;
    segmentos << p.Texto();

    TRegistroCNAB q = inicio(DescricoesDados::Registro(u"abc", u"SegmentoQ"));
    q << TipoPessoaABC240(s.Pessoa) << OnlyNumber(s.CNPJCPF) << s.NomeSacado.trimmed() << endereco
      << s.Bairro.trimmed() << CampoN(cep.left(5), 5) << CampoN(cep.mid(5, 3), 3) << s.Cidade.trimmed()
      << s.UF << tipoAvalista << OnlyNumber(a.CNPJCPF) << a.NomeAvalista;
    segmentos << q.Texto();

    const bool comMulta = t.PercentualMulta > 0;
    TRegistroCNAB r = inicio(DescricoesDados::Registro(u"abc", u"SegmentoR"));
    r << (comMulta ? u"2"_s : u"0"_s) << (comMulta ? DataCNAB(t.DataMulta) : u"00000000"_s)
      << (comMulta ? RoundHalfEven(t.PercentualMulta * 10000) : qint64(0));
    segmentos << r.Texto();

    TRegistroCNAB sReg = inicio(DescricoesDados::Registro(u"abc", u"SegmentoS"));
    sReg << (t.Mensagem.isEmpty() ? QString()
                                  : CampoA(t.Mensagem.value(0), 70) + CampoA(t.Mensagem.value(1), 70));
    segmentos << sReg.Texto();

    const TVizeListadeNFes& notas = t.ListaDadosNFe();
    if (notas.Count() > 0) {
        TRegistroCNAB y = inicio(DescricoesDados::Registro(u"abc", u"SegmentoY"));
        const TVizeDadosNFe& n1 = *notas[0];
        y << n1.NumNFe << CampoValorCurto(n1.ValorNFe, 15) << DataCNABCurta(n1.EmissaoNFe) << n1.ChaveNFe;
        if (notas.Count() > 1) {
            const TVizeDadosNFe& n2 = *notas[1];
            y << n2.NumNFe << CampoValorCurto(n2.ValorNFe, 15) << DataCNABCurta(n2.EmissaoNFe) << n2.ChaveNFe;
        } else {
            y << QString() << qint64(0) << u"00000000"_s << QString(44, u'0');
        }
        segmentos << y.Texto();
    }
    return segmentos.join(u"\r\n"_s);
}

QString TVizeBancoABCBrasil::GerarRegistroTrailler240(QStringList&) {
    TRegistroCNAB lote(DescricoesDados::Registro(u"abc", u"TrailerLote240"));
    lote << fpNumero << ISequencia + 2;
    for (int k = tcSimples; k <= tcDescontada; ++k)
        lote << fpQtdCobranca[k] << CampoValorCurto(fpTotalCobranca[k], 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"abc", u"TrailerArquivo240"));
    arquivo << fpNumero << ISequencia + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

void TVizeBancoABCBrasil::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString header = ARetorno.value(0);
    if (Copy(header, 1, 3) != u"246")
        throw qelt::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno do banco\r\n"_s +
                              u"Banco ABC Brasil"_s);
    const QString documento = OnlyNumber(Copy(header, 19, 14)).right(14);
    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(Cedente().CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    LerRetorno240Com(ARetorno, fpLeitura240);
}

void TVizeBancoABCBrasil::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    c.Nome = Copy(header, 73, 30);
    c.CodigoCedente = Copy(header, 33, 20);
    // The kind first, so that the document is checked as what it is.
    c.SetTipoInscricao(StrToIntDef(CopyView(header, 18, 1), 0) == 1 ? pFisica : pJuridica);
    c.SetCNPJCPF(OnlyNumber(Copy(header, 19, 14)).right(14));
}

QStringView TVizeBancoABCBrasil::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 47, 10);
}

QStringView TVizeBancoABCBrasil::SeuNumeroRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 15);
}

// Called by the reader at the end of every segment T: the payer and the motives.
void TVizeBancoABCBrasil::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    t.Sacado.Pessoa = Copy(ALinha, 133, 1) == u"1" ? pFisica : pJuridica;
    t.Sacado.CNPJCPF = Copy(ALinha, 134, 15).trimmed();
    t.Sacado.NomeSacado = Copy(ALinha, 149, 40).trimmed();

    t.MotivoRejeicaoComando.clear();
    t.DescricaoMotivoRejeicaoComando.clear();
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoTituloDDARecusadoCIP) {
        const QString motivo = Copy(ALinha, 214, 8);
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(motivo);
        return;
    }
    // An occurrence the tables give no code has no motive texts: the motive is kept with
    // an empty text and the file goes on.
    const QString codigoOcorrencia = CodigoOcorrenciaOuVazio(tipo);
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString motivo = Copy(ALinha, pos, 2);
        const QString aparado = motivo.trimmed();
        if (aparado.isEmpty() || aparado == u"00") continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            codigoOcorrencia.isEmpty() ? QString() : MotivoDoCodigo(codigoOcorrencia, motivo));
    }
}

} // namespace qelt::collection
