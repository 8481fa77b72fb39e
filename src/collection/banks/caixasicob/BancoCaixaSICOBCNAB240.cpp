// Caixa Econômica Federal SICOB CNAB 240: headers, segments P, Q and R numbered by the
// title's place in the list, trailers counted from the remittance, and the return reader
// on the engine's CNAB 240 loop.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString ComandoSICOB240(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"caixasicob", u"kComandosSICOB240", tipo, u"01");
}

const char* const kEspeciesSICOB240[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                         "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                         "RC",  "FAT", "ND",  "AP", "ME",  "PC"};

QString EspecieSICOB240(const QString& especie) {
    for (std::size_t i = 0; i < std::size(kEspeciesSICOB240); ++i)
        if (especie == QLatin1StringView(kEspeciesSICOB240[i])) return CampoZ(qint64(i) + 1, 2);
    return u"99"_s;
}

// tbBancoPreEmite has no code of its own: the bank prints it, as 11.
QString EmissaoSICOB240(TVizeResponEmissao emissao) {
    switch (emissao) {
    case tbCliEmite:
        return u"22"_s;
    case tbBancoReemite:
        return u"41"_s;
    case tbBancoNaoReemite:
        return u"52"_s;
    default:
        return u"11"_s;
    }
}

// pNenhum has no code of its own: written as a person.
QString PessoaSICOB240(TVizePessoa pessoa) {
    switch (pessoa) {
    case pJuridica:
        return u"2"_s;
    case pOutras:
        return u"9"_s;
    default:
        return u"1"_s;
    }
}

} // namespace

QString TVizeCaixaEconomicaSICOB::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString inscricao = c.TipoInscricao() == pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString agencia4 = OnlyNumber(c.Agencia().right(4));
    const QString agencia = OnlyNumber(c.Agencia());
    const QString digitoAgencia = c.AgenciaDigito.isEmpty() ? u"0"_s : c.AgenciaDigito;
    const QString conta = c.CodigoCedente.right(8);
    const QString dvCodigo = CalcularDVCedente(nullptr, true);
    const QString dvConta = CalcularDVCedente(nullptr, false);
    const QString dvAgenciaConta = CalcularDVAgenciaCedente(true);

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"caixasicob", u"HeaderArquivo240"));
    arquivo << fpNumero << inscricao << documento << agencia4 << c.CodigoCedente << dvCodigo << agencia
            << digitoAgencia << conta << dvConta << dvAgenciaConta << c.Nome << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa
            << (VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(DescricoesDados::Registro(u"caixasicob", u"HeaderLote240"));
    lote << fpNumero << inscricao << documento << agencia4 << c.CodigoCedente << dvCodigo << agencia
         << digitoAgencia << conta << dvConta << dvAgenciaConta << c.Nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeCaixaEconomicaSICOB::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const int i = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const QString movimento = ComandoSICOB240(t.OcorrenciaOriginal.Tipo);
    const QDate vencimento = t.Vencimento();
    const bool juros = t.ValorMoraJuros > 0;
    const bool desconto = t.ValorDesconto > 0;
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    auto inicio = [&](TRegistroCNAB& r, int n) { r << fpNumero << 3 * i + n << movimento; };

    TRegistroCNAB p(DescricoesDados::Registro(u"caixasicob", u"SegmentoP"));
    inicio(p, 1);
    p << OnlyNumber(c.Agencia()) << (c.AgenciaDigito.isEmpty() ? u"0"_s : c.AgenciaDigito)
      << c.CodigoCedente.right(8) << CalcularDVCedente(ATitulo, false) << CalcularDVAgenciaCedente(false)
      << (FormatarNossoNumero(ATitulo) + CalcularDigitoVerificador(ATitulo)).left(11)
      << EmissaoSICOB240(c.ResponEmissao) << t.NumeroDocumento << DataCNABCurta(vencimento)
      << CampoValorCurto(t.ValorDocumento(), 15) << EspecieSICOB240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << (juros ? u"1"_s : u"0"_s)
      << (juros ? DataCNAB(t.DataMoraJuros.isValid() ? t.DataMoraJuros : vencimento.addDays(1))
                : u"00000000"_s)
      << CampoValorCurto(t.ValorMoraJuros, 15) << (desconto ? u"1"_s : u"0"_s)
      << (desconto && t.DataDesconto.isValid() ? DataCNAB(t.DataDesconto) : u"00000000"_s)
      << CampoValorCurto(t.ValorDesconto, 15) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15)
      << (t.SeuNumero.trimmed().isEmpty() ? t.NumeroDocumento : t.SeuNumero) << (protesto ? u"1"_s : u"3"_s)
      << (protesto ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2) : u"00"_s) << (baixa ? u"1"_s : u"2"_s)
      << (baixa ? CampoZ(vencimento.daysTo(t.DataBaixa), 3) : u"000"_s);

    const TVizeSacado& s = t.Sacado;
    // The guarantor's own kind beside its document; zero without a guarantor.
    const QString documentoAvalista = OnlyNumber(s.SacadoAvalista.CNPJCPF);
    const QString tipoAvalista =
        StrToInt64Def(documentoAvalista, 0) == 0 ? u"0"_s : PessoaSICOB240(s.SacadoAvalista.Pessoa);
    TRegistroCNAB q(DescricoesDados::Registro(u"caixasicob", u"SegmentoQ"));
    inicio(q, 2);
    q << PessoaSICOB240(s.Pessoa) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF << tipoAvalista << documentoAvalista << s.SacadoAvalista.NomeAvalista;

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"caixasicob", u"SegmentoR"));
    inicio(r, 3);
    r << (multa ? u"2"_s : u"0"_s)
      << (multa ? DataCNAB(t.DataMulta.isValid() ? t.DataMulta : vencimento.addDays(1)) : u"00000000"_s)
      << CampoValorCurto(t.PercentualMulta, 15);
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeCaixaEconomicaSICOB::GerarRegistroTrailler240(QStringList& ARemessa) {
    const qint64 itens = ARemessa.size();
    TRegistroCNAB lote(DescricoesDados::Registro(u"caixasicob", u"TrailerLote240"));
    lote << fpNumero << 3 * itens - 1;
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"caixa", u"TrailerArquivo240"));
    arquivo << fpNumero << 3 * itens + 1;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

// ---------------------------------------------------------------------------------------
// Return

void TVizeCaixaEconomicaSICOB::LerRetorno240(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    if (Copy(header, 143, 1) != u"2")
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    struct TNumeroLido {
        int& numero;
        ~TNumeroLido() { numero = -1; }
    } numeroLido{fNumeroArquivoLido};
    fNumeroArquivoLido = StrToIntDef(CopyView(header, 1, 3), -1);

    TLeitura240 l;
    l.caracTitulo = {};
    l.valorPago = {};
    l.valorRecebido = {78, 15};
    l.segmentosU = u"U"_s;
    l.tamanhoNossoNumero = 10;
    LerRetorno240Com(ARetorno, l);
}

void TVizeCaixaEconomicaSICOB::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const QString agencia = Copy(header, 53, 5).trimmed();
    const QString conta = Copy(header, 63, 8).trimmed();
    const QString digitoConta = Copy(header, 72, 1);
    const QString nome = Copy(header, 73, 30).trimmed();
    if (StrToInt64Def(CopyView(lote, 200, 8), 0) != 0)
        boleto.DataCreditoLanc = DataDDMMYYYY(Copy(lote, 200, 8));
    const bool fisica = StrToIntDef(CopyView(lote, 18, 1), 0) == 1;
    cedente.SetTipoInscricao(fisica ? pFisica : pJuridica);
    const QString documento =
        fisica ? Copy(lote, 23, 11).right(11).trimmed() : Copy(lote, 19, 15).right(14).trimmed();
    ValidarDadosRetorno(agencia, conta, documento, false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.AgenciaDigito = u"0"_s;
        cedente.ContaDigito = digitoConta;
        cedente.SetTipoInscricao(fisica ? pFisica : pJuridica);
    }
}

QStringView TVizeCaixaEconomicaSICOB::SeuNumeroRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 11);
}

QStringView TVizeCaixaEconomicaSICOB::NumeroDocumentoRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 106, 25);
}

QStringView TVizeCaixaEconomicaSICOB::DataOcorrenciaRetorno240(const QString& ALinha) {
    if (StrToInt64Def(CopyView(ALinha, 138, 8), 0) == 0) return u"00000000";
    return CopyView(ALinha, 138, 8);
}

QStringView TVizeCaixaEconomicaSICOB::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 47, 10);
}

void TVizeCaixaEconomicaSICOB::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    const QString motivo = Copy(ALinha, 214, 2);
    if (motivo.trimmed() == u"00") return;
    ATitulo->MotivoRejeicaoComando.append(motivo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(
        CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
}

} // namespace qelt::collection
