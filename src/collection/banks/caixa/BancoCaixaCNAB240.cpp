// Caixa Econômica Federal CNAB 240: file and lot headers, segments P, Q, R and S, the
// trailers with the lot counters, and the return reader (segments T, U and W) on the
// engine's CNAB 240 loop.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixa/BancoCaixa.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TEspecieCaixa240 {
    const char* sigla;
    const char* codigo;
};

QString EspecieCaixa240(const QString& especie) {
    for (const TEspecieCaixa240& e : TextosDados::Tabela<TEspecieCaixa240>(u"caixa", u"kEspeciesCaixa240"))
        if (especie.compare(QLatin1StringView(e.sigla), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.codigo);
    return u"99"_s;
}

// tbBancoPreEmite has no code of its own: the slip is pre-printed by the bank, as 11.
QString EmissaoCaixa240(TVizeResponEmissao emissao) {
    switch (emissao) {
    case tbCliEmite:
        return u"20"_s;
    case tbBancoReemite:
        return u"41"_s;
    case tbBancoNaoReemite:
        return u"50"_s;
    default:
        return u"11"_s;
    }
}

QString LinhaMensagemCaixa(const QStringList& mensagem, int i) {
    return PadRight(mensagem.value(i), 40);
}

QString DataRetornoCaixa(const QString& dia, const QString& mes, const QString& ano) {
    return dia + mes + ano;
}

} // namespace

QString TVizeCaixaEconomica::MontarMensagemSegmentoR(TVizeTitulo* ATitulo) {
    if (ATitulo->Frio().Mensagem.isEmpty()) return QString(80, u' ');
    return LinhaMensagemCaixa(ATitulo->Frio().Mensagem, 0) + LinhaMensagemCaixa(ATitulo->Frio().Mensagem, 1);
}

QString TVizeCaixaEconomica::MontarMensagemSegmentoS(TVizeTitulo* ATitulo) {
    const QStringList& mensagem = ATitulo->Frio().Mensagem;
    if (mensagem.size() <= 2) return QString(200, u' ');
    QString texto;
    for (int i = 2; i < qMin<qsizetype>(mensagem.size(), 7); ++i)
        texto += LinhaMensagemCaixa(mensagem, i);
    return PadRight(texto, 200);
}

QString TVizeCaixaEconomica::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString inscricao = c.TipoInscricao() == pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString agencia = OnlyNumber(c.Agencia());
    const QString codigo = FormatarCodigoBeneficiario(c);

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"caixa", u"HeaderArquivo240"));
    arquivo << fpNumero << inscricao << documento << agencia << c.AgenciaDigito << codigo << c.Nome << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << fpLayoutVersaoArquivo
            << (VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(DescricoesDados::Registro(u"caixa", u"HeaderLote240"));
    lote << fpNumero << fpLayoutVersaoLote << inscricao << documento << codigo << agencia << c.AgenciaDigito
         << (CodigoSeteDigitos() ? u"000000"_s : codigo) << c.Nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeCaixaEconomica::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString modalidade = DefineModalidade(ATitulo);
    const QString nossoNumero =
        t.NossoNumero().trimmed().isEmpty() ? QString(15, u'0') : MontarNossoNumeroCompleto(ATitulo).mid(2);
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QDate vencimento = t.Vencimento();

    const QString codigoJuros =
        !t.CodigoMora().isEmpty() ? t.CodigoMora().left(1) : (t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const QString dataJuros =
        (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid()) ? DataCNAB(t.DataMoraJuros) : u"00000000"_s;
    auto valor = [](double v) { return v > 0 ? CampoValor(v, 15) : QString(15, u'0'); };
    const QString codigoDesconto =
        t.ValorDesconto <= 0 ? u"0"_s : (t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s);
    const QString dataDesconto =
        (t.ValorDesconto > 0 && t.DataDesconto.isValid()) ? DataCNAB(t.DataDesconto) : u"00000000"_s;
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() > 0;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoDepois = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    const QString codigoBaixa = (!protestoDepois || baixa) ? u"1"_s : u"2"_s;

    fValorTotalDocs += t.ValorDocumento();
    QStringList segmentos;
    auto inicio = [&](TRegistroCNAB& r) { r << fpNumero << fQtRegLote + 1 << movimento; };
    auto acrescentar = [&](TRegistroCNAB& r) {
        segmentos.append(r.Texto());
        ++fQtRegLote;
    };

    TRegistroCNAB p(DescricoesDados::Registro(u"caixa", u"SegmentoP"));
    inicio(p);
    p << OnlyNumber(c.Agencia()) << c.AgenciaDigito << FormatarCodigoBeneficiario(c) << modalidade
      << nossoNumero << EmissaoCaixa240(c.ResponEmissao) << t.NumeroDocumento << DataCNABCurta(vencimento)
      << CampoValorCurto(t.ValorDocumento(), 15) << EspecieCaixa240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << codigoJuros << dataJuros
      << valor(t.ValorMoraJuros) << codigoDesconto << dataDesconto << valor(t.ValorDesconto)
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15)
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero) << (protesto ? u"1"_s : u"3"_s)
      << (protesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s) << codigoBaixa
      << (baixa ? CampoZ(vencimento.daysTo(t.DataBaixa), 3) : u"000"_s);
    acrescentar(p);

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QString tipoAvalista =
        a.NomeAvalista.isEmpty() ? u"0"_s : (a.Pessoa == pJuridica ? u"2"_s : u"1"_s);
    TRegistroCNAB q(DescricoesDados::Registro(u"caixa", u"SegmentoQ"));
    inicio(q);
    q << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF << tipoAvalista << OnlyNumber(a.CNPJCPF) << a.NomeAvalista
      << (fpLayoutVersaoArquivo == 50 ? u"   "_s : u"000"_s);
    acrescentar(q);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"caixa", u"SegmentoR"));
    inicio(r);
    r << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (multa ? DataCNAB(t.DataMulta.isValid() ? t.DataMulta : vencimento.addDays(1)) : u"00000000"_s)
      << valor(t.PercentualMulta) << MontarMensagemSegmentoR(ATitulo) << s.Email;
    acrescentar(r);

    if (!t.Frio().Mensagem.isEmpty()) {
        TRegistroCNAB e(DescricoesDados::Registro(u"caixa", u"SegmentoS"));
        inicio(e);
        e << (t.Verso ? u"2"_s : u"3"_s) << MontarMensagemSegmentoS(ATitulo);
        acrescentar(e);
    }
    return segmentos.join(u"\r\n"_s);
}

QString TVizeCaixaEconomica::GerarRegistroTrailler240(QStringList& ARemessa) {
    struct TZerarLote { // the next file starts its counters again, also after a failure
        TVizeCaixaEconomica* banco;
        ~TZerarLote() {
            banco->fQtRegLote = 0;
            banco->fValorTotalDocs = 0;
        }
    } zerar{this};
    TRegistroCNAB lote(DescricoesDados::Registro(u"caixa", u"TrailerLote240"));
    lote << fpNumero << fQtRegLote + 2 << qint64(ARemessa.size() - 1) << CampoValorCurto(fValorTotalDocs, 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"caixa", u"TrailerArquivo240"));
    arquivo << fpNumero << fQtRegLote + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

// ---------------------------------------------------------------------------------------
// Return

void TVizeCaixaEconomica::LerRetorno240(QStringList& ARetorno) {
    TLeitura240 l;
    l.vencimento = {};
    l.caracTitulo = {};
    l.valorPago = {78, 15};
    l.valorRecebido = {93, 15};
    l.segmentosU = u"U"_s;
    l.tamanhoNossoNumero = 15;
    LerRetorno240Com(ARetorno, l);
}

void TVizeCaixaEconomica::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString agencia = Copy(header, 53, 5).trimmed();
    const bool conta6 = Copy(header, 164, 3) == u"047";
    const QString conta = Copy(header, 59, conta6 ? 6 : 5).trimmed();
    const QString digitoConta = Copy(header, conta6 ? 65 : 64, 1);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 158, 6), 0);

    // A lot without its date keeps the file header's.
    const QString dataArquivo = Copy(lote, 192, 2) + Copy(lote, 194, 2) + Copy(lote, 198, 2);
    if (dataArquivo != u"000000") boleto.DataArquivo = DataDDMMYY(dataArquivo);
    const QString dataCredito = Copy(lote, 200, 2) + Copy(lote, 202, 2) + Copy(lote, 206, 2);
    if (dataCredito != u"000000") boleto.DataCreditoLanc = DataDDMMYY(dataCredito);

    cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
    const QString documento = cedente.TipoInscricao() == pJuridica ? Copy(lote, 19, 15).right(14).trimmed()
                                                                   : Copy(lote, 23, 11).right(11).trimmed();
    ValidarDadosRetorno(agencia, conta + digitoConta, documento, true);
    if (boleto.LeCedenteRetorno) {
        cedente.SetTipoInscricao(Copy(lote, 18, 1) == u"1" ? pFisica : pJuridica);
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.AgenciaDigito = u"0"_s;
        cedente.ContaDigito = digitoConta;
        cedente.CodigoCedente = conta + digitoConta;
    }
}

QStringView TVizeCaixaEconomica::SeuNumeroRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 106, 25).trimmed();
}

QStringView TVizeCaixaEconomica::NumeroDocumentoRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 11);
}

QStringView TVizeCaixaEconomica::DataOcorrenciaRetorno240(const QString& ALinha) {
    if (StrToInt64Def(CopyView(ALinha, 138, 6), 0) == 0) return u"00000000";
    return CopyView(ALinha, 138, 8);
}

QStringView TVizeCaixaEconomica::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    const int modalidade = StrToIntDef(CopyView(ALinha, 40, 2), 0);
    ATitulo->SetCarteira(modalidade != 0 ? ModalidadeToCarteira(modalidade) : QString());
    return CopyView(ALinha, 42, 15);
}

void TVizeCaixaEconomica::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString vencimento =
        DataRetornoCaixa(Copy(ALinha, 74, 2), Copy(ALinha, 76, 2), Copy(ALinha, 80, 2));
    if (vencimento != u"000000") t.SetVencimento(DataDDMMYY(vencimento));

    const QString pessoa = Copy(ALinha, 133, 1);
    bool numerico = false;
    const int codigoPessoa = pessoa.toInt(&numerico);
    if (!numerico || codigoPessoa == 0)
        t.Frio().Sacado.Pessoa = pOutras;
    else if (codigoPessoa == 1)
        t.Frio().Sacado.Pessoa = pFisica;
    else if (codigoPessoa == 2)
        t.Frio().Sacado.Pessoa = pJuridica;
    t.Frio().Sacado.CNPJCPF = Copy(ALinha, 134, 15);
    t.Frio().Sacado.NomeSacado = Copy(ALinha, 149, 40);

    const QString ocorrencia = Copy(ALinha, 16, 2);
    const QString motivo = Copy(ALinha, 214, 2);
    const int codigo = StrToIntDef(motivo, 0);
    if (ocorrencia == u"06" || ocorrencia == u"09" || ocorrencia == u"17") {
        t.CodigoLiquidacao = motivo;
        t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(codigo);
        const int forma = StrToIntDef(CopyView(ALinha, 216, 2), 0);
        t.Liquidacao.FormaPagto = forma == 1 ? u"Dinheiro"_s : (forma == 2 ? u"Cheque"_s : QString());
    }
    if ((ocorrencia == u"02" || ocorrencia == u"03" || ocorrencia == u"26" || ocorrencia == u"30") &&
        codigo != 0) {
        t.MotivoRejeicaoComando.append(QString::number(codigo));
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, codigo));
    }
    const int banco = StrToIntDef(CopyView(ALinha, 97, 3), -1);
    t.Liquidacao.Banco = banco == 0 ? 104 : banco;
    t.Liquidacao.Agencia = Copy(ALinha, 100, 5);
    t.Liquidacao.Origem.clear();
}

bool TVizeCaixaEconomica::LerSegmentoAdicional240(QChar segmento, const QString& ALinha,
                                                  TVizeTitulo* ATitulo) {
    if (segmento != u'W') return false;
    const QString motivo = Copy(ALinha, 29, 2);
    ATitulo->MotivoRejeicaoComando.append(motivo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
        CodOcorrenciaToTipo(StrToIntDef(CopyView(ALinha, 16, 2), 0)), InteiroEstrito(motivo)));
    return true;
}

} // namespace qelt::collection
