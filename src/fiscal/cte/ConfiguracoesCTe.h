#pragma once
#include "fiscal/core/dfe/ArquivosConfDFe.h"
#include "fiscal/core/webservices/Configuracoes.h"
#include "fiscal/cte/ConversaoCTe.h"

namespace qelt::fiscal::cte {

// General settings of the CT-e component: the kind of document issued and the layout.
class TGeralConfCTe : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    void Assign(const TGeralConf& DeGeralConf) override;
    void GravarIni(TIniFile& AIni) const override;
    void LerIni(const TIniFile& AIni) override;

    TModeloCTe ModeloDF() const { return modeloDF_; }
    void SetModeloDF(TModeloCTe valor);
    int ModeloDFCodigo() const { return modeloDFCodigo_; }
    TVersaoCTe VersaoDF() const { return versaoDF_; }
    void SetVersaoDF(TVersaoCTe valor) { versaoDF_ = valor; }

private:
    TModeloCTe modeloDF_ = moCTe;
    int modeloDFCodigo_ = 57;
    TVersaoCTe versaoDF_ = ve400;
};

// File settings of the CT-e component: folders of documents, voidings and events.
class TArquivosConfCTe : public TArquivosConfDFe {
public:
    using TArquivosConfDFe::TArquivosConfDFe;
    void Assign(const TArquivosConf& DeArquivosConf) override;
    void GravarIni(TIniFile& AIni) override;
    void LerIni(const TIniFile& AIni) override;

    bool EmissaoPathCTe = false;
    bool SalvarApenasCTeProcessados = false;
    QString PathCTe;

    // Modelo 57 "CTe", 64 "GTVe", 67 "CTeOS", 0 the component's kind; other numbers no literal.
    QString GetPathCTe(const QDateTime& Data = {}, const QString& CNPJ = {}, const QString& IE = {},
                       int Modelo = 0);
    QString GetPathInu(const QDateTime& Data = {}, const QString& CNPJ = {}, const QString& IE = {});
};

class TConfiguracoesCTe : public TConfiguracoes {
public:
    explicit TConfiguracoesCTe(IDFeComponente* AOwner = nullptr);

    TGeralConfCTe& Geral() const { return static_cast<TGeralConfCTe&>(TConfiguracoes::Geral()); }
    TArquivosConfCTe& Arquivos() const { return static_cast<TArquivosConfCTe&>(TConfiguracoes::Arquivos()); }
    // Assign is the core's: each part copies itself, the CT-e parts their own fields too.

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
};

} // namespace qelt::fiscal::cte
