// Banco do Brasil CNAB 240 remittance: file and lot headers, segments P, Q, R (and S
// for titles sent by e-mail), lot and file trailers.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TVersaoLayout {
    int arquivo;
    int lote;
};

// The file version the bank accepts (030 unless another known one is chosen) and its lot version.
TVersaoLayout Versao(int arquivo) {
    for (const TVersaoLayout& v : TextosDados::Tabela<TVersaoLayout>(u"brasil", u"kVersoes"))
        if (v.arquivo == arquivo) return v;
    return TextosDados::Tabela<TVersaoLayout>(u"brasil", u"kVersoes")[0];
}

struct TCodigoMovimento {
    TVizeTipoOcorrencia tipo;
    const char* codigo;
};

QString CodigoMovimento(TVizeTipoOcorrencia tipo) {
    for (const TCodigoMovimento& m : TextosDados::Tabela<TCodigoMovimento>(u"brasil", u"kMovimentos240"))
        if (m.tipo == tipo) return QString::fromLatin1(m.codigo);
    return u"01"_s;
}

struct TEspecie240 {
    const char* sigla;
    const char* codigo;
};

QString EmissaoDistribuicao(TVizeResponEmissao emissao, bool email) {
    switch (emissao) {
    case tbBancoEmite:
        return email ? u"13"_s : u"11"_s;
    case tbBancoReemite:
        return email ? u"43"_s : u"41"_s;
    case tbBancoNaoReemite:
        return u"52"_s;
    default:
        return u"22"_s;
    }
}

QString CodigoCarteira(const TVizeTitulo& titulo) {
    QString carac;
    switch (titulo.CaracTitulo) {
    case tcVinculada:
        carac = u"2"_s;
        break;
    case tcCaucionada:
        carac = u"3"_s;
        break;
    case tcDescontada:
        carac = u"4"_s;
        break;
    case tcVendor:
        carac = u"5"_s;
        break;
    case tcDiretaEspecial:
        carac = u"7"_s;
        break;
    default:
        carac = u"1"_s;
    }
    const int k = StrToIntDef(titulo.Carteira(), 0);
    if ((k == 11 || k == 12) && carac == u"1") return carac;
    if (((k == 11 || k == 17) && (carac == u"2" || carac == u"3")) || k == 31) return carac;
    if (((k == 11 || k == 17) && carac == u"4") || k == 51) return carac;
    return u"7"_s;
}

QString InscricaoCedente(const TVizeCedente& c) {
    return c.TipoInscricao() == pJuridica ? u"2"_s : u"1"_s;
}

QString PrimeiraMensagem(const TVizeTitulo& titulo) {
    return titulo.Frio().Mensagem.join(QString()).trimmed().isEmpty() ? QString()
                                                                      : titulo.Frio().Mensagem.value(0);
}

} // namespace

QString TVizeBancoBrasil::GerarRegistroHeader240(int NumeroRemessa) {
    fQtMsg = 0; // a remittance left half-built must not shift the next one's numbering
    fSequencia = 0;
    const TVizeBoleto& boleto = VIZeBoleto();
    const TVizeCedente& c = Cedente();
    const TVersaoLayout versao = Versao(fpLayoutVersaoArquivo);
    const QString carteira =
        boleto.ListadeBoletos().Count() > 0 ? boleto.ListadeBoletos()[0]->Carteira() : QString();
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString convenio = ConvenioCedente();
    const QString modalidade = QString(c.Modalidade).remove(u' ');
    const QString agencia = OnlyNumber(c.Agencia());
    const QString& agenciaDigito = c.AgenciaDigito;
    const QString conta = OnlyNumber(c.Conta());
    const QString& contaDigito = c.ContaDigito;
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());

    const QString nome = CampoA(TextoSemAcento(c.Nome).toUpper(), 30);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"brasil", u"HeaderArquivo240"));
    arquivo << fpNumero << InscricaoCedente(c) << documento << convenio << carteira << modalidade << agencia
            << agenciaDigito << conta << contaDigito << nome << fpNome.toUpper() << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << versao.arquivo
            << (versao.arquivo == 30 ? u"CSP000"_s : QString());
    TRegistroCNAB lote(DescricoesDados::Registro(u"brasil", u"HeaderLote240"));
    lote << fpNumero << versao.lote << InscricaoCedente(c) << documento << convenio << carteira << modalidade
         << (boleto.Homologacao ? u"TS"_s : QString()) << agencia << agenciaDigito << conta << contaDigito
         << c.Nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoBrasil::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    TVizeTitulo& t = *ATitulo;

    // Nosso número and its digit; the bank numbers titles it issues itself.
    const int carteira = StrToIntDef(t.Carteira(), 0);
    const bool carteiraBanco = carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 ||
                               carteira == 15 || carteira == 17;
    QString nossoNumero, digito;
    if (carteiraBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(t.NossoNumero(), 0) == 0) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = MontarNossoNumeroCompleto(ATitulo);
        const qsizetype tamanho = ConvenioCedente().size();
        const bool semDigito =
            tamanho == 7 ||
            (tamanho == 6 && CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero()) == 17);
        if (!semDigito) digito = CalcularDigitoVerificador(ATitulo);
    }

    const QString movimento = CodigoMovimento(t.OcorrenciaOriginal.Tipo);
    for (const TEspecie240& e : TextosDados::Tabela<TEspecie240>(u"brasil", u"kEspecies240"))
        if (t.EspecieDoc.compare(QLatin1StringView(e.sigla), Qt::CaseInsensitive) == 0) {
            t.EspecieDoc = QString::fromLatin1(e.codigo);
            break;
        }
    const QString aceite = t.Aceite == atSim ? u"A"_s : u"N"_s;
    const bool email = t.CarteiraEnvio == tceBancoEmail;

    // Protest or negativação: code and days.
    QString codigoProtesto;
    int diasProtesto = t.DiasDeProtesto();
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        codigoProtesto = u"1"_s;
        break;
    case cnProtestarUteis:
        codigoProtesto = u"2"_s;
        break;
    case cnNaoProtestar:
        codigoProtesto = u"3"_s;
        break;
    case cnNegativar:
        codigoProtesto = u"8"_s;
        diasProtesto = t.DiasDeNegativacao();
        break;
    default:
        codigoProtesto = t.TipoDiasProtesto() == diUteis ? u"2"_s : u"1"_s;
    }
    const QString protesto = (codigoProtesto != u"3" && diasProtesto > 0)
                                 ? codigoProtesto + CampoZ(diasProtesto, 2).left(2)
                                 : u"300"_s;

    if (t.CodigoMora().isEmpty()) t.SetCodigoMora(t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const QString dataMora =
        (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid()) ? DataCNAB(t.DataMoraJuros) : u"00000000"_s;

    QString codigoDesconto, dataDesconto = u"00000000"_s;
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid()) {
        codigoDesconto = t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s;
        dataDesconto = DataCNAB(t.DataDesconto);
    } else {
        codigoDesconto = t.ValorDesconto > 0 ? u"3"_s : u"0"_s;
    }
    const QString dataDesconto2 =
        (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid() && t.DataDesconto2 > t.DataDesconto)
            ? DataCNAB(t.DataDesconto2)
            : u"00000000"_s;
    const QString dataDesconto3 =
        (t.ValorDesconto3 > 0 && t.DataDesconto3.isValid() && t.DataDesconto3 > t.DataDesconto2)
            ? DataCNAB(t.DataDesconto3)
            : u"00000000"_s;

    QString diasBaixa = CampoB(3);
    if (movimento == u"01") {
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        diasBaixa = (limite.isValid() && limite > t.Vencimento()) ? CampoZ(t.Vencimento().daysTo(limite), 3)
                                                                  : u"000"_s;
    }

    auto valor = [](double v) { return v > 0 ? CampoValor(v, 15) : QString(15, u'0'); };
    auto inicio = [&](TRegistroCNAB& r) { r << fpNumero << ++fSequencia << movimento; };

    TRegistroCNAB p(DescricoesDados::Registro(u"brasil", u"SegmentoP"));
    inicio(p);
    p << OnlyNumber(c.Agencia()) << c.AgenciaDigito << OnlyNumber(c.Conta()) << c.ContaDigito
      << Juntos(nossoNumero, digito) << CodigoCarteira(t) << TipoDocumentoCedenteRemessa()
      << EmissaoDistribuicao(c.ResponEmissao, email) << t.NumeroDocumento << DataCNABCurta(t.Vencimento())
      << CampoValorCurto(t.ValorDocumento(), 15) << t.EspecieDoc << aceite << DataCNABCurta(t.DataDocumento)
      << t.CodigoMora().trimmed() << dataMora << valor(t.ValorMoraJuros) << codigoDesconto << dataDesconto
      << valor(t.ValorDesconto) << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15)
      << t.SeuNumero << protesto << diasBaixa;

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QString tipoAvalista =
        a.Pessoa == pJuridica ? u"2"_s : (a.CNPJCPF.trimmed().isEmpty() ? u"0"_s : u"1"_s);
    TRegistroCNAB q(DescricoesDados::Registro(u"brasil", u"SegmentoQ"));
    inicio(q);
    q << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento) << s.Bairro << OnlyNumber(s.CEP)
      << s.Cidade << s.UF << tipoAvalista << OnlyNumber(a.CNPJCPF) << a.NomeAvalista;

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"brasil", u"SegmentoR"));
    inicio(r);
    r << codigoDesconto << dataDesconto2 << valor(t.ValorDesconto2) << codigoDesconto << dataDesconto3
      << valor(t.ValorDesconto3) << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (multa ? DataCNAB(t.DataMulta) : u"00000000"_s) << valor(t.PercentualMulta) << PrimeiraMensagem(t);

    if (!email) return Linhas({p.Texto(), q.Texto(), r.Texto()});
    TRegistroCNAB e(DescricoesDados::Registro(u"brasil", u"SegmentoS"));
    inicio(e);
    e << s.Email;
    ++fQtMsg;
    return Linhas({p.Texto(), q.Texto(), r.Texto(), e.Texto()});
}

QString TVizeBancoBrasil::GerarRegistroTrailler240(QStringList& ARemessa) {
    const int entradas = int(ARemessa.size());
    TRegistroCNAB lote(DescricoesDados::Registro(u"brasil", u"TrailerLote240"));
    lote << fpNumero << 3 * entradas + fQtMsg - 1;
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"brasil", u"TrailerArquivo240"));
    arquivo << fpNumero << 3 * entradas + fQtMsg + 1;
    fQtMsg = 0;
    fSequencia = 0;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection
