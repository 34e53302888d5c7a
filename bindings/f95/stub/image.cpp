// The image stubs and the gridding stub.  Each image stub copies the
// caller's Fortran matrix into a row-pointer matrix and draws it with
// c_zvimage or, through the transform of its choice (07_: zvtr0, 17_: zvtr1,
// 27_: zvtr2, 7_: zvtr_affine), with c_zvimagefr.  The coordinates of an
// image are one larger than its data in each direction: they give the
// corners of the cells.  The gridding stub lets c_zvgriddata fill a
// row-pointer matrix and copies it back into the caller's Fortran matrix.
//
// When the core cannot provide a matrix, the stub asks for no further one,
// reports through zvabort, releases what it did get and returns without
// calling the core.
#include <cstddef>

#include "core.h"
#include "fortran.h"
#include "matrix.h"
#include "transforms.h"

namespace {

// The row-pointer matrices of one call (at most three), released in the
// order they were made, each with its own extents, when the call is over.
class Matrices {
public:
    // stub, the __func__ of the stub, is refused when a matrix is not provided.
    explicit Matrices(const char *stub) : stub_(stub) {}

    ~Matrices() {
        for (std::size_t k = 0; k < count_; ++k) {
            if (made_[k].rows != nullptr) zvFree2dGrid(made_[k].rows, made_[k].nx, made_[k].ny);
        }
    }

    Matrices(const Matrices &) = delete;
    Matrices &operator=(const Matrices &) = delete;

    // A copy of the Fortran matrix of nx x ny reals with leading dimension ld.
    const double *const *copy(const double *fortran, int nx, int ny, int ld) {
        if (!provided_) return nullptr;
        return keep(zvmatrix::new_rows(fortran, nx, ny, ld), nx, ny);
    }

    // A matrix for the core to fill.
    double **blank(int nx, int ny) {
        if (!provided_) return nullptr;
        double **rows = nullptr;
        zvAlloc2dGrid(&rows, nx, ny);
        return keep(rows, nx, ny);
    }

    // True when every matrix asked for was provided.  Otherwise the failure
    // is reported, and the core must not be called.
    bool provided_or_reported() const {
        if (!provided_) zvrefuse(stub_, "out of memory");
        return provided_;
    }

private:
    struct Made {
        double **rows;
        int nx;
        int ny;
    };

    double **keep(double **rows, int nx, int ny) {
        made_[count_++] = {rows, nx, ny};
        provided_ = !zvmatrix::missing(rows, nx);
        return rows;
    }

    const char *stub_;
    Made made_[3] = {};
    std::size_t count_ = 0;
    bool provided_ = true;
};

// The eight reals of the transform stubs, at the caller's addresses.
struct Bounds {
    const double *xmin, *xmax, *ymin, *ymax, *zmin, *zmax, *valuemin, *valuemax;
};

void imagefr(const Matrices &matrices, const double *const *data, const int *nx, const int *ny,
             const Bounds &b, ZvTransform transform, void *transform_data) {
    if (!matrices.provided_or_reported()) return;
    c_zvimagefr(data, *nx, *ny, *b.xmin, *b.xmax, *b.ymin, *b.ymax, *b.zmin, *b.zmax, *b.valuemin,
                *b.valuemax, transform, transform_data);
}

}  // namespace

// Data, nx, ny and ten reals; the data is read with leading dimension nx.
ZV_EXPORT void zvimagef95_(const double *z, const int *nx, const int *ny, const double *xmin,
                           const double *xmax, const double *ymin, const double *ymax,
                           const double *zmin, const double *zmax, const double *dxmin,
                           const double *dxmax, const double *dymin, const double *dymax) {
    Matrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *nx);
    if (!matrices.provided_or_reported()) return;
    c_zvimage(data, *nx, *ny, *xmin, *xmax, *ymin, *ymax, *zmin, *zmax, *dxmin, *dxmax, *dymin,
              *dymax);
}

// Data, nx, ny, eight reals, the coordinates of the choice and the leading
// dimension of the data.  Choice 0 maps cell indices to themselves.
ZV_EXPORT void zvimagefr07_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *valuemin,
                            const double *valuemax, const int *ld) {
    Matrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax}, zvtr0,
            nullptr);
}

// xg holds nx + 1 reals and yg ny + 1.
ZV_EXPORT void zvimagefr17_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *valuemin,
                            const double *valuemax, const double *xg, const double *yg,
                            const int *ld) {
    Matrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    ZvCoordGrid corners{xg, yg, nullptr, *nx + 1, *ny + 1};
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax}, zvtr1,
            &corners);
}

// xg and yg are Fortran matrices of (nx + 1) x (ny + 1) reals with leading
// dimension ld + 1.
ZV_EXPORT void zvimagefr27_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *valuemin,
                            const double *valuemax, const double *xg, const double *yg,
                            const int *ld) {
    Matrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    const double *const *x = matrices.copy(xg, *nx + 1, *ny + 1, *ld + 1);
    const double *const *y = matrices.copy(yg, *nx + 1, *ny + 1, *ld + 1);
    ZvCoordGrid2 corners{x, y, nullptr, *nx + 1, *ny + 1};
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax}, zvtr2,
            &corners);
}

// tr holds the six affine coefficients, passed on at the caller's address.
ZV_EXPORT void zvimagefr7_(const double *z, const int *nx, const int *ny, const double *xmin,
                           const double *xmax, const double *ymin, const double *ymax,
                           const double *zmin, const double *zmax, const double *valuemin,
                           const double *valuemax, const double *tr, const int *ld) {
    Matrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax},
            zvstub::zvtr_affine, zvstub::coefficients(tr));
}

// The scattered points (x, y, z) and their count, the grid coordinates xg
// and yg with their counts gx and gy, the result (a Fortran matrix of
// gx x gy reals, leading dimension gx, every element overwritten), the
// gridding option and its parameter.  The arrays are passed at the caller's
// addresses.
ZV_EXPORT void zvgriddataf95_(const double *x, const double *y, const double *z, const int *npts,
                              const double *xg, const int *gx, const double *yg, const int *gy,
                              double *result, const int *type, const double *data) {
    Matrices matrices(__func__);
    double **grid = matrices.blank(*gx, *gy);
    if (!matrices.provided_or_reported()) return;
    c_zvgriddata(x, y, z, *npts, xg, *gx, yg, *gy, grid, *type, *data);
    zvmatrix::rows_to_fortran(grid, *gx, *gy, *gx, result);
}
