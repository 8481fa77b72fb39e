// Banestes remittances: CNAB 240 (segments P, Q, R and S with the lot counts by kind of
// collection) and CNAB 400.
#include "collection/DescricoesDados.h"
#include "collection/banks/DetalheASBACE400.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString InscricaoBanestes240(TVizePessoaCedente tipo) {
    return tipo == pJuridica ? u"2"_s : u"1"_s;
}

// Account of the CNAB 400 records: characters 2 to 12 of the account and its digit.
QString ContaBanestes400(const TVizeCedente& c) {
    return OnlyNumber(c.Conta().trimmed().mid(1, 11) + c.ContaDigito.trimmed());
}

QString LinhaMensagemBanestes(const TVizeTitulo& t, int n) {
    return t.Mensagem.size() > n ? t.Mensagem[n] : QString();
}

QString DataDescontoBanestes(TVizeTipoDesconto tipo, const QDate& data) {
    return (tipo == tdNaoConcederDesconto || tipo == tdCancelamentoDesconto) ? u"00000000"_s : DataCNAB(data);
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoBanestes::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"banestes", u"HeaderArquivoBanestes240"),
            &DescricoesDados::Registro(u"banestes", u"HeaderLoteBanestes240"),
            &DescricoesDados::Registro(u"banestes", u"SegmentoPBanestes"),
            &DescricoesDados::Registro(u"banestes", u"SegmentoQBanestes"),
            &DescricoesDados::Registro(u"banestes", u"SegmentoRBanestes"),
            &DescricoesDados::Registro(u"banestes", u"SegmentoSBanestes"),
            &DescricoesDados::Registro(u"banestes", u"TrailerLoteBanestes240"),
            &DescricoesDados::Registro(u"banestes", u"TrailerArquivoBanestes240"),
            &DescricoesDados::Registro(u"banestes", u"HeaderBanestes400"),
            &DescricoesDados::Registro(u"banestes", u"DetalheBanestes400"),
            &DescricoesDados::Registro(u"banestes", u"TrailerBanestes400")};
}

QString TVizeBancoBanestes::GerarRegistroHeader240(int NumeroRemessa) {
    fSequencialRegistro = 0;
    fQuantidadeDesconto = fQuantidadeSimples = fQuantidadeCaucionada = 0;
    fTotalCobrancaDesconto = fTotalCobrancaSimples = fTotalCobrancaCaucionada = 0;
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString inscricao = InscricaoBanestes240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString conta = OnlyNumber(c.Conta());
    const QString numero = OnlyNumber(QString::number(NumeroRemessa));
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"banestes", u"HeaderArquivoBanestes240"));
    arquivo << inscricao << documento << conta << c.Nome << DataCNABCurta(agora.date())
            << agora.toString(u"HHmmss"_s) << numero << fpLayoutVersaoArquivo;
    TRegistroCNAB lote(DescricoesDados::Registro(u"banestes", u"HeaderLoteBanestes240"));
    lote << fpLayoutVersaoLote << inscricao << documento << conta << c.Nome << numero
         << DataCNABCurta(agora.date());
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoBanestes::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();

    const QString carteira = t.Carteira().trimmed();
    const int numeroCarteira = StrToIntDef(carteira, -1);
    if (carteira == u"01") {
        ++fQuantidadeDesconto;
        fTotalCobrancaDesconto += t.ValorDocumento();
    } else if (carteira == u"13" || numeroCarteira == 3) {
        ++fQuantidadeCaucionada;
        fTotalCobrancaCaucionada += t.ValorDocumento();
    } else {
        ++fQuantidadeSimples;
        fTotalCobrancaSimples += t.ValorDocumento();
    }
    const QString codigoCarteira = (numeroCarteira == 1 || numeroCarteira == 11) ? u"1"_s
                                   : numeroCarteira == 13                        ? u"3"_s
                                                                                 : carteira;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    QString emissao = u"4"_s;
    if (c.ResponEmissao == tbCliEmite)
        emissao = u"2"_s;
    else if (c.ResponEmissao == tbBancoEmite)
        emissao = u"1"_s;
    QString protesto = u"0"_s;
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        protesto = u"1"_s;
        break;
    case cnProtestarUteis:
        protesto = u"2"_s;
        break;
    case cnNaoProtestar:
        protesto = u"3"_s;
        break;
    case cnCancelamento:
        protesto = u"9"_s;
        break;
    default:
        break;
    }
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const QString codigoMora = t.CodigoMora().left(1);

    TRegistroCNAB p(DescricoesDados::Registro(u"banestes", u"SegmentoPBanestes"));
    p << ++fSequencialRegistro << comando << OnlyNumber(c.Conta())
      << t.NossoNumero() + CalcularDigitoVerificador(ATitulo) << codigoCarteira.left(1) << emissao
      << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s) << t.NumeroDocumento << DataCNABCurta(vencimento)
      << CampoValorCurto(t.ValorDocumento(), 15) << EspecieToCodigo240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << codigoMora
      << (codigoMora == u"3" ? u"00000000"_s : DataCNAB(t.DataMoraJuros))
      << CampoValorCurto(t.ValorMoraJuros, 15) << TipoDescontoToString(t.TipoDesconto)
      << DataDescontoBanestes(t.TipoDesconto, t.DataDesconto) << CampoValorCurto(t.ValorDesconto, 15)
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero << protesto
      << qint64(t.DiasDeProtesto()) << (baixa ? u"1"_s : u"2"_s)
      << (baixa ? vencimento.daysTo(t.DataBaixa) : qint64(0));

    // No guarantor (neither name nor document) is written as kind 0.
    QString tipoAvalista = u"0"_s;
    if (!avalista.NomeAvalista.trimmed().isEmpty() || !OnlyNumber(avalista.CNPJCPF).isEmpty())
        tipoAvalista = avalista.Pessoa == pFisica ? u"1"_s : avalista.Pessoa == pJuridica ? u"2"_s : u"0"_s;
    TRegistroCNAB q(DescricoesDados::Registro(u"banestes", u"SegmentoQBanestes"));
    q << ++fSequencialRegistro << comando << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
      << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF << tipoAvalista << OnlyNumber(avalista.CNPJCPF) << avalista.NomeAvalista;

    TRegistroCNAB r(DescricoesDados::Registro(u"banestes", u"SegmentoRBanestes"));
    r << ++fSequencialRegistro << comando << TipoDescontoToString(t.TipoDesconto2)
      << DataDescontoBanestes(t.TipoDesconto2, t.DataDesconto2) << CampoValorCurto(t.ValorDesconto2, 15)
      << (t.CodigoMulta == cmValorFixo ? u"1"_s : u"2"_s)
      << (t.DataMulta.isValid() ? DataCNAB(t.DataMulta) : u"00000000"_s)
      << CampoValorCurto(t.PercentualMulta, 15) << LinhaMensagemBanestes(t, 0) << LinhaMensagemBanestes(t, 1);

    TRegistroCNAB sm(DescricoesDados::Registro(u"banestes", u"SegmentoSBanestes"));
    sm << ++fSequencialRegistro << comando;
    for (int i = 0; i < 5; ++i)
        sm << LinhaMensagemBanestes(t, i);
    return Linhas({p.Texto(), q.Texto(), r.Texto(), sm.Texto()});
}

QString TVizeBancoBanestes::GerarRegistroTrailler240(QStringList&) {
    TRegistroCNAB lote(DescricoesDados::Registro(u"banestes", u"TrailerLoteBanestes240"));
    lote << qint64(fSequencialRegistro + 2) << qint64(fQuantidadeSimples)
         << CampoValorCurto(fTotalCobrancaSimples, 17) << qint64(fQuantidadeCaucionada)
         << CampoValorCurto(fTotalCobrancaCaucionada, 17) << qint64(fQuantidadeDesconto)
         << CampoValorCurto(fTotalCobrancaDesconto, 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"banestes", u"TrailerArquivoBanestes240"));
    return Linhas({lote.Texto(), arquivo.Texto()});
}

void TVizeBancoBanestes::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"banestes", u"HeaderBanestes400"));
    registro << ContaBanestes400(c) << c.Nome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBanestes::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const TCamposDetalheASBACE400 campos = CamposDetalheASBACE400(t, c);
    const QString carteira = QString::number(StrToIntDef(t.Carteira().trimmed(), 0)).left(1);

    TRegistroCNAB registro(DescricoesDados::Registro(u"banestes", u"DetalheBanestes400"));
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF())
             << ContaBanestes400(c) << t.SeuNumero
             << t.NossoNumero().left(8) + CalcularDigitoVerificador(ATitulo)
             << (t.PercentualMulta > 0 ? u"1"_s : u"0"_s) << CampoValorCurto(t.PercentualMulta, 9)
             << campos.tipoAvalista << OnlyNumber(avalista.CNPJCPF) << carteira
             << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 10)
             << (campos.emiteCliente ? u"00501"_s : u"00000"_s) << (campos.emiteCliente ? u"01"_s : u"21"_s)
             << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
             << campos.instrucoes << (t.CodigoMoraJuros == cjValorDia ? u"0"_s : u"1"_s)
             << CampoValorCurto(t.ValorMoraJuros, 12) << campos.dataDesconto
             << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
             << CampoValorCurto(t.ValorAbatimento, 13) << campos.tipoSacado << OnlyNumber(s.CNPJCPF)
             << s.NomeSacado << s.Logradouro + s.Numero << s.Bairro << OnlyNumber(s.CEP) << s.Cidade << s.UF
             << t.Mensagem.value(0) << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBanestes::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"banestes", u"TrailerBanestes400"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.Texto());
}

} // namespace qelt::collection
